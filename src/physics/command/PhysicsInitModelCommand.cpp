#include "physics/command/PhysicsInitModelCommand.h"

#include <QDebug>

#include "physics/LogCategories.h"
#include "physics/SoundStr.h"
#include "physics/data/ExperimentData.h"
#include "physics/data/UserData.h"
#include "physics/logging/Printer.h"
#include "physics/logging/StringWriter.h"
#include "physics/manager/RManager.h"
#include "physics/model/AdvertisingProxy.h"
#include "physics/model/ConfigProxy.h"
#include "physics/model/PhysicsDataProxy.h"
#include "physics/model/SoundChannelProxy.h"
#include "physics/model/ThridPartyProxy.h"
#include "physics/model/URLRequestProxy.h"
#include "physics/model/UserDataProxy.h"
#include "platform/data/ClassAliasRegistry.h"
#include "platform/io/AppPaths.h"
#include "platform/mvc/Facade.h"
#include "platform/sound/Sound.h"

namespace physics::command {

namespace {

template <class P>
void registerProxy(platform::mvc::Facade& facade) {
  auto proxy = std::make_shared<P>();
  const QString name = proxy->proxyName();
  facade.registerProxy(std::move(proxy));
  qCDebug(lcStartUp).noquote() << "proxy registered:" << name;
}

}  // namespace

void PhysicsInitModelCommand::execute(const platform::mvc::Notification&) {
  auto& aliases = platform::data::ClassAliasRegistry::global();
  aliases.registerClassAlias<data::ExperimentData>(data::ExperimentData::ALIAS,
                                                   data::ExperimentData::FIELDS);
  aliases.registerClassAlias<data::UserData>(data::UserData::ALIAS);
  qCDebug(lcStartUp).noquote() << "class aliases registered";

  logging::Printer::setLogger(std::make_shared<logging::StringWriter>());
  qCDebug(lcStartUp).noquote() << "logger installed";

  platform::mvc::Facade& f = facade();
  registerProxy<model::AdvertisingProxy>(f);
  registerProxy<model::PhysicsDataProxy>(f);
  registerProxy<model::UserDataProxy>(f);
  registerProxy<model::URLRequestProxy>(f);
  registerProxy<model::ThridPartyProxy>(f);
  registerProxy<model::ConfigProxy>(f);
  registerProxy<model::SoundChannelProxy>(f);

  const auto resources = manager::RManager::getInstance();
  for (const QString& name : SoundStr::all()) {
    const QString path =
        platform::io::AppPaths::resolve(QString::fromLatin1(platform::io::AppPaths::kAppScheme) +
                                        QStringLiteral("sounds/") + name + QStringLiteral(".mp3"));
    auto loaded = platform::sound::Sound::load(path);
    if (!loaded.sound) {
      // Stored all the same: playing it then reports the missing sound where it is played.
      qWarning().noquote()
          << QStringLiteral("sound \"%1\" cannot be read: %2").arg(name, loaded.error);
    }
    resources->addSound(name, std::move(loaded.sound));
    qCDebug(lcStartUp).noquote() << "sound stored:" << name;
  }
}

}  // namespace physics::command
