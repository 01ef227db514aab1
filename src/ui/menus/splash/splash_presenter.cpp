#include "ui/menus/splash/splash_presenter.h"

#include "ui/widgets/list_presenter.h"

namespace quarn {

SplashPresenter::SplashPresenter(OpenMenuSystem& menus, AssetLoader& assets, QQuickItem& layer)
    : _menus(menus), _assets(assets), _layer(layer) {}

void SplashPresenter::Start(UpdateSystem& updates) {
  _opening = _menus.Opening().Subscribe([this](MenuType menu) { Follow(menu); });
  // Added before the preload's, so it runs after it in each frame and sees whether loading ended.
  updates.Add([this] {
    if (SplashView* view = View()) view->SetProgress(_assets.PreloadProgress());
  });
}

SplashView* SplashPresenter::View() {
  if (_view || !_toMake) return _view;
  _toMake = false;  // made once for each opening, even when there is no template
  QQuickItem* item = _assets.Instantiate(Address, &_layer, /*withLocalizedText=*/true);
  _view = item ? FindView<SplashView>(*item) : nullptr;
  if (_view) _view->SetProgress(_assets.PreloadProgress());
  return _view;
}

void SplashPresenter::Follow(MenuType menu) {
  _toMake = menu == MenuType::Splash && !_view;
  if (menu == MenuType::Splash) return;
  if (_view) _view->deleteLater();
  _view.clear();
}

}  // namespace quarn
