/*
 * Fills the shop screen from section models: timed sections are instantiated from templates into
 * each list container, and fixed sections use cards that the screen already has. A sync or a new
 * screen asks for a draw, which clears the containers and adds titles, countdowns and panels of
 * cards. Cards get a function that finds their model, so later pricing and taps read the current
 * one. Models of the fixed sections are kept by section id across screens.
 */
#include "screens/shop/main_shop_presenter.h"

#include "core/log/log.h"
#include "engine/window/game_window.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {
namespace {

// The root is tested on its own, and the views are held weakly, so one destroyed with its screen
// reads as null.
template <class View>
std::vector<QPointer<View>> ViewsBelow(QQuickItem& root) {
  std::vector<QPointer<View>> views;
  if (auto* self = qobject_cast<View*>(&root)) views.emplace_back(self);
  WalkItems(root, [&](QQuickItem& item) {
    if (auto* view = qobject_cast<View*>(&item)) views.emplace_back(view);
  });
  return views;
}

}  // namespace

std::string ScreenTemplate(std::string_view address, std::string_view folder) {
  if (address.empty()) return {};
  // Only the part after the last slash is kept: "Prefabs/ShopItem" with the folder "shop" gives
  // "Brindlemoor/Screens/shop/ShopItem".
  const std::size_t slash = address.rfind('/');
  const std::string_view name =
      slash == std::string_view::npos ? address : address.substr(slash + 1);
  return "Brindlemoor/Screens/" + std::string(folder) + "/" + std::string(name);
}

MainShopPresenter::~MainShopPresenter() {
  // The waiting handler captures this presenter, so it must not outlive it.
  if (_nextFrame != HandlerToken::None) _ports.Updates.Remove(_nextFrame);
}

void MainShopPresenter::Start() {
  _syncs = _ports.Syncs.Subscribe([this](SyncFlag flag) {
    if (SharesBit(flag, SyncFlag::MainShop | SyncFlag::Language)) RequestDraw();
  });
}

void MainShopPresenter::Attach(QQuickItem& screen) {
  _containers = ViewsBelow<ShopListContainerView>(screen);
  RequestDraw();
}

void MainShopPresenter::RequestDraw() {
  if (_isDrawing || _nextFrame != HandlerToken::None) {
    _updated = true;
    return;
  }
  Draw();
}

void MainShopPresenter::Draw() {
  _isDrawing = true;
  ++_draws;
  for (const QPointer<ShopListContainerView>& container : _containers)
    if (container) container->Clear();

  const std::vector<ShopSectionModel>& sections = _ports.Sections;
  for (std::size_t s = 0; s < sections.size(); ++s) {
    // Copies: drawing may run handlers, and the list is the player's.
    const ShopSectionModel& section = sections[s];
    const std::string id = section.Id;
    // Zero means no expiry: the timer is then neither given a target nor registered.
    const std::int64_t expiry = section.HasExpireTime ? section.ExpireTime : 0;
    if (!section.TitleAddress.empty()) {
      const std::string address = ScreenTemplate(section.TitleAddress, "shop");
      // A missing title costs only the title; the section's panel is still drawn below.
      if (!_ports.Assets.LoadTemplate(address)) {
        Log::Error("Unable to load Shop Title Prefab with address: {}", section.TitleAddress);
      } else {
        for (const QPointer<ShopListContainerView>& container : _containers) {
          if (!container) continue;
          QQuickItem* item = _ports.Assets.Instantiate(address, container->Container(), false);
          auto* title = item ? FindView<ShopSectionTitleView>(*item) : nullptr;
          if (!title) {
            if (item) item->deleteLater();
            continue;
          }
          title->SetTitle(_ports.Texts.Get(id + ".name"));
          container->Register(*title);
          auto* timer = FindView<CountdownView>(*title);
          // The target comes first because registering draws the timer at once.
          if (expiry > 0 && timer) {
            timer->SetTargetTime(expiry);
            _ports.Countdowns.Register(*timer);
          }
        }
      }
    }
    const std::string address = ScreenTemplate(sections[s].SectionAddress, "shop");
    for (const QPointer<ShopListContainerView>& container : _containers) {
      if (!container) continue;
      Log::Info("{}", sections[s].SectionAddress);
      QQuickItem* item = _ports.Assets.Instantiate(address, container->Container(), false);
      auto* panel = item ? FindView<ShopSectionView>(*item) : nullptr;
      // An instance lacking the expected view is discarded, and the other containers are still
      // filled.
      if (!panel) {
        if (item) item->deleteLater();
        continue;
      }
      DrawSection(s, *panel);
      container->Register(*panel);
    }
  }

  _isDrawing = false;
  if (!_updated) return;
  _nextFrame = _ports.Updates.Add([this] {
    // The token is cleared before the request, or RequestDraw would take this draw for one still
    // waiting; the mark is cleared too, or the draw would end by booking yet another.
    _ports.Updates.Remove(_nextFrame);
    _nextFrame = HandlerToken::None;
    _updated = false;
    RequestDraw();
  });
}

void MainShopPresenter::DrawSection(std::size_t s, ShopSectionView& view) {
  const ShopSectionModel& section = _ports.Sections[s];
  const std::string address = ScreenTemplate(section.ItemAddress, "shop");
  const std::string sectionId = section.Id;
  for (std::size_t i = 0; i < section.ShopItems.size(); ++i) {
    QQuickItem* item = _ports.Assets.Instantiate(address, view.Container(), false);
    auto* card = item ? FindView<ShopItemView>(*item) : nullptr;
    if (!card) {
      if (item) item->deleteLater();
      continue;
    }
    // By place and id: a shop that has turned over shows other models, which its redraw draws.
    std::vector<ShopSectionModel>& sections = _ports.Sections;
    // Runs each time the card asks for its model. It refers to the section list itself, which must
    // outlive the card; if place 2 now holds another section id, or too few offers, the card gets
    // null.
    _ports.Items.Draw(*card, [&sections, s, i, sectionId]() -> ShopItemModel* {
      if (s >= sections.size() || sections[s].Id != sectionId) return nullptr;
      return i < sections[s].ShopItems.size() ? &sections[s].ShopItems[i] : nullptr;
    });
    view.Register(section.ShopItems[i].Id, *card);
  }
}

void StaticShopSectionPresenter::Attach(QQuickItem& screen) {
  _views = ViewsBelow<StaticShopSectionView>(screen);
  for (const QPointer<StaticShopSectionView>& view : _views) {
    const std::string id = view->ShopSectionId();
    const ShopSectionEntity* entity = _gameData.ShopSections.Get(id);
    if (!entity) {
      Log::Error("Unable to find shopSectionEntity '{}'", id);
      continue;
    }
    view->SetTitle(_texts.Get(id + ".name"));
    std::deque<ShopItemModel>& models = _models[id];
    const std::vector<ShopItemView*> cards = view->ShopItems();
    // Cards beyond the entity's offers get no model here: with 4 cards and 3 offers the last is
    // left undrawn.
    const std::size_t n = std::min(cards.size(), entity->ShopItems.size());
    for (std::size_t i = 0; i < n; ++i) {
      // Models from an earlier screen are reused and only the shortfall is created: 2 kept and 3
      // needed adds one. Growing the deque at its end leaves the pointers held by older cards
      // valid.
      if (models.size() <= i) models.push_back(_factory.Create(entity->ShopItems[i]));
      ShopItemModel* model = &models[i];
      _items.Draw(*cards[i], [model] { return model; });
    }
  }
}

void StaticShopSectionPresenter::Redraw() {
  for (const QPointer<StaticShopSectionView>& view : _views) {
    if (!view) continue;
    view->SetTitle(_texts.Get(view->ShopSectionId() + ".name"));
    for (ShopItemView* card : view->ShopItems())
      if (card->Model()) _items.Redraw(*card);
  }
}

}  // namespace quarn
