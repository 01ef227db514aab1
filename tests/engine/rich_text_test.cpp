#include "engine/text/rich_text.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

QString Styled(const QString& text) {
  return ToStyledText(
      text, [](const QString& itemId) { return QUrl("file:///art/" + itemId + ".svg"); }, 20);
}

TEST(RichText, TranslatesTheGamesTagsAndShowsEverythingElseAsWritten) {
  const QString soft = R"(<img src="file:///art/item.soft.svg" width="20" height="20">)";
  const QString hard = R"(<img src="file:///art/item.hard.svg" width="20" height="20">)";
  struct Case {
    QString Game, Styled;
  };
  for (const Case& c : {
           Case{"plain", "plain"},
           Case{"<color=#FF2F52>12</color>", R"(<font color="#FF2F52">12</font>)"},
           // The game writes alpha last, Qt first.
           Case{"<color=#FF2F5280>a</color>", R"(<font color="#80FF2F52">a</font>)"},
           Case{"<color=yellow>a</color>", R"(<font color="yellow">a</font>)"},
           Case{"<sprite=1>5 <sprite=0>2", soft + "5 " + hard + "2"},
           Case{"<sprite name=item.soft>", soft},
           Case{R"(<sprite name="item.hard">)", hard},
           // Markup that isn't the game's shows as text, and can't load an image.
           Case{"<b>1 & 2</b>", "&lt;b&gt;1 &amp; 2&lt;/b&gt;"},
           Case{R"(<img src="x">)", "&lt;img src=&quot;x&quot;&gt;"},
           Case{"a\nb", "a<br>b"},
           // Faults are dropped: an unknown sprite, a stray close, a colour never closed.
           Case{"<sprite=7>x", "x"},
           Case{"x</color>", "x"},
           Case{"<color=#FF2F52>x", R"(<font color="#FF2F52">x</font>)"},
           Case{"<color=nocolour>x</color>", "x"},
       }) {
    EXPECT_EQ(Styled(c.Game).toStdString(), c.Styled.toStdString()) << c.Game.toStdString();
  }
}

TEST(RichText, AnItemWithoutAnIconShowsNothing) {
  EXPECT_EQ(ToStyledText(
                "<sprite name=item.none>1", [](const QString&) { return QUrl(); }, 20),
            "1");
}

}  // namespace
}  // namespace quarn
