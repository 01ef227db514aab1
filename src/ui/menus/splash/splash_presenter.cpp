#include "ui/menus/splash/splash_presenter.h"

#include "ui/widgets/list_presenter.h"

namespace quarn {

SplashPresenter::SplashPresenter(OpenMenuSystem& menus, TaskTrackerSystem& tasks,
                                 AssetLoader& assets, QQuickItem& layer)
    : _menus(menus), _tasks(tasks), _assets(assets), _layer(layer) {}

void SplashPresenter::Start(UpdateSystem& updates) {
  _opening = _menus.Opening().Subscribe([this](MenuType menu) { Follow(menu); });
  _loaded = _tasks.TaskFinished().Subscribe([this](std::string_view task) {
    if (task == GameLoadedTask && _view) _menus.Open(MenuType::Main);
  });
  updates.Add([this] {
    if (_view) _view->SetProgress(_assets.PreloadProgress());
  });
}

void SplashPresenter::Follow(MenuType menu) {
  if (menu != MenuType::Splash) {
    if (_view) _view->deleteLater();
    _view.clear();
    return;
  }
  if (_view) return;
  QQuickItem* item = _assets.Instantiate(Address, &_layer, /*withLocalizedText=*/true);
  _view = item ? FindView<SplashView>(*item) : nullptr;
  if (_view) _view->SetProgress(_assets.PreloadProgress());
}

}  // namespace quarn
