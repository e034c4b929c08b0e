#include "physics/command/PhysicsInitViewCommand.h"

#include <QDebug>
#include <QFontDatabase>

#include "physics/AppStr.h"
#include "physics/LogCategories.h"
#include "physics/OS.h"
#include "physics/SceneMain.h"
#include "physics/TextureStr.h"
#include "physics/manager/RManager.h"
#include "physics/mediator/HeaderMediator.h"
#include "physics/mediator/PopupViewMediator.h"
#include "physics/mediator/SceneMainMediator.h"
#include "physics/mediator/ShareMediator.h"
#include "physics/mediator/UMengMediator.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/controls/TextFormat.h"
#include "platform/controls/TextRendererFactory.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/TextField.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::command {

using platform::controls::TextFieldTextRenderer;
using platform::controls::TextFormat;
using platform::controls::TextRendererFactory;
using platform::display::BitmapFont;

namespace {

void registerMediator(platform::mvc::Facade& facade,
                      std::shared_ptr<platform::mvc::Mediator> mediator) {
  const QString name = mediator->mediatorName();
  facade.registerMediator(std::move(mediator));
  qCDebug(lcStartUp).noquote() << "mediator registered:" << name;
}

}  // namespace

void PhysicsInitViewCommand::execute(const platform::mvc::Notification& note) {
  platform::mvc::Facade& f = facade();
  const QString os = OS::osType();
  if (os == OS::ANDROID || os == OS::IOS) {
    registerMediator(f, std::make_shared<mediator::ShareMediator>());
    registerMediator(f, std::make_shared<mediator::UMengMediator>());
  }

  initControlSkin();

  const auto root = note.objectAs<SceneMain>();
  if (!root) {
    qWarning("view set-up: the start-up notification carries no display root");
    return;
  }
  // The root's mediator shows the bench at once, so the bench's mediators exist before the
  // header's mediator resumes the login.
  registerMediator(f, std::make_shared<mediator::SceneMainMediator>(root));
  registerMediator(f, std::make_shared<mediator::PopupViewMediator>());
  registerMediator(f, std::make_shared<mediator::HeaderMediator>(root->headerView));
}

void PhysicsInitViewCommand::initControlSkin() {
  // The note font is a device font; fall back to the default face where it is not installed.
  const bool haveNoteFont = QFontDatabase::families().contains(NOTE_FONT_FAMILY);
  AppStr::NOTE_FONT_NAME =
      haveNoteFont ? NOTE_FONT_FAMILY : platform::display::TextField::DEFAULT_FONT;

  manager::RManager::getInstance()->addBitmapFont(
      TextureStr::SYSTEM_FONT,
      std::make_shared<BitmapFont>(TextureStr::SYSTEM_FONT, SYSTEM_FONT_FAMILY, SYSTEM_FONT_SIZE));

  TextRendererFactory::setDefault([] {
    return TextFieldTextRenderer::create(
        TextFormat::make(TextureStr::SYSTEM_FONT, BitmapFont::NATIVE_SIZE, Qt::white));
  });
  qCDebug(lcStartUp).noquote() << "control skin ready";
}

}  // namespace physics::command
