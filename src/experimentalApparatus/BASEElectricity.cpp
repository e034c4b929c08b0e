/*
 * Keeps an apparatus in step with the circuit: it makes terminals, asks the engine for new
 * solutions, records burn-out and repair, and lets go of everything on removal. A change passes
 * through diyChanged to the engine, which is looked up afresh from the display root for each
 * request, so an apparatus off the stage asks for nothing. The terminal makers fill bPsArr and
 * owenBindingers, and dragging, updating and releasing walk bPsArr. On removal, the display side
 * is released first, then the remaining joins are cut and a last solution is requested.
 */
#include "experimentalApparatus/BASEElectricity.h"

#include <QColor>
#include <QDebug>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/subjectType.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/AppError.h"
#include "physics/AppStr.h"
#include "physics/TextureStr.h"
#include "physics/manager/RManager.h"
#include "physics/media/KVSound.h"
#include "physics/utils/SceneDispose.h"
#include "platform/anim/Juggler.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/io/AppPaths.h"
#include "shared/M.h"
#include "simulation/ICircuitRoot.h"
#include "sysutils/FileLoadUtil.h"

namespace experimentalApparatus {

using platform::display::DisplayObject;
using platform::display::Event;

const QString BASEElectricity::BASE_ELECTRICITY_ATLAS = physics::TextureStr::BASE_ELECTRICITY;

namespace {

// The engine as the display root offers it, or none.
std::shared_ptr<simulation::ICircuitService> circuitOf(const std::shared_ptr<DisplayObject>& root) {
  // The cast of an empty root gives an empty host, so being off the stage and having a root
  // without an engine both end in none.
  const auto host = std::dynamic_pointer_cast<simulation::ICircuitRoot>(root);
  return host ? host->VDR_elec() : nullptr;
}

// Bits above the low 24 are dropped and opacity is clamped to 0 to 1, so 0xFF0000 with 0.5 gives
// half-transparent red and an opacity of 3 counts as 1.
QColor rgb(unsigned colour, double opacity) {
  QColor c(QRgb(0xFF000000u | (colour & 0xFFFFFFu)));
  c.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
  return c;
}

std::shared_ptr<platform::display::Image> imageOf(const QImage& picture) {
  return std::make_shared<platform::display::Image>(platform::display::Texture::fromImage(picture));
}

// A filled circle centred on the new container's origin.
std::shared_ptr<utils::DynamicSprite> circleSprite(double radius, unsigned colour, double opacity,
                                                   bool shown) {
  auto sprite = std::make_shared<utils::DynamicSprite>();
  // Rounding up keeps a fractional circle from being cut off: radius 2.3 needs 4.6 pixels and gets
  // 5. The minimum of 1 keeps the picture valid for a zero radius.
  const int side = std::max(1, int(std::ceil(2.0 * radius)));
  QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so the corners around the circle must be cleared
  // before painting.
  picture.fill(Qt::transparent);
  {
    // The inner block ends the painter before the picture is turned into a texture.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rgb(colour, opacity));
    painter.drawEllipse(QPointF(radius, radius), radius, radius);
  }
  auto image = imageOf(picture);
  // The circle is drawn from 0 to twice the radius, so this shift brings its centre to the
  // container's origin.
  image->setPosition(-radius, -radius);
  image->setVisible(shown);
  sprite->addChild(image);
  return sprite;
}

std::shared_ptr<utils::DynamicSprite> rectSprite(const QRectF& rect, unsigned colour, int opacity,
                                                 bool shown) {
  auto sprite = std::make_shared<utils::DynamicSprite>();
  const int w = std::max(1, int(std::ceil(rect.width())));
  const int h = std::max(1, int(std::ceil(rect.height())));
  QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
  // Opacity has only two outcomes here: 1 or more fills opaque, anything lower fills with
  // transparent pixels while the picture keeps its full size.
  picture.fill(rgb(colour, opacity >= 1 ? 1.0 : 0.0));
  auto image = imageOf(picture);
  image->setPosition(rect.x(), rect.y());
  image->setVisible(shown);
  sprite->addChild(image);
  return sprite;
}

}  // namespace

BASEElectricity::BASEElectricity()
    : uid(shared::M::getUniqueID()),
      allCompArrT(std::make_shared<ApparatusList>()),
      staCompArrT(std::make_shared<ApparatusList>()) {
  // The same text serves as registry key and file name. Each constructor makes this call, but only
  // the first one for a given resource manager reads the files.
  registerPackedAtlas(BASE_ELECTRICITY_ATLAS, BASE_ELECTRICITY_ATLAS);
  subject = subjectType::electricity;
  // Runs after the base's removal handler, which was registered first.
  vdrRemoveListener_ = addEventListener(Event::REMOVED_FROM_STAGE, [this](Event& e) {
    vdr_remove(e);
    // Drops delayed calls still waiting for this apparatus, such as the re-solve that broken()
    // queues.
    platform::anim::Juggler::main().removeByOwner(ownerKey());
  });
}

BASEElectricity::~BASEElectricity() = default;

void BASEElectricity::bindWire(const std::shared_ptr<_BindingPoster>&,
                               const std::shared_ptr<DisplayObject>&) {}

void BASEElectricity::deassignData(const QList<double>&, bool) {
  throw physics::AppError(QStringLiteral("must override"));
}

void BASEElectricity::dragIng() {
  if (isWrie()) return;
  // The loop runs over a copy, so it stays valid even if a terminal's handler changes bPsArr.
  // break_wai and updateBinds do the same.
  const auto terminals = bPsArr;
  for (const auto& terminal : terminals) terminal->bindingFllowIng();
}

bool BASEElectricity::onStage() const {
  return stageObject() != nullptr;
}

std::shared_ptr<DisplayObject> BASEElectricity::displayRoot() const {
  const auto stage = this->stage();
  return stage ? stage->getChildAt(0) : nullptr;
}

// Needs a shared pointer to this apparatus, which does not exist during construction or
// destruction; a call made then passes quietly without a solve.
void BASEElectricity::diyChanged() {
  if (!onStage()) return;
  const auto engine = circuitOf(displayRoot());
  const auto self = std::dynamic_pointer_cast<BASEElectricity>(weak_from_this().lock());
  if (engine && self) engine->checkAllChanged(self);
}

void BASEElectricity::update_power(std::shared_ptr<BASEElectricity> component,
                                   bool hasSetCoilPower) {
  if (!onStage()) return;
  const auto engine = circuitOf(displayRoot());
  if (!engine) return;
  // An omitted component means this apparatus, and the request is dropped if no shared pointer to
  // it can be had.
  if (!component) component = std::dynamic_pointer_cast<BASEElectricity>(weak_from_this().lock());
  if (component) engine->update_power(component, hasSetCoilPower);
}

void BASEElectricity::update_res() {
  diyChanged();
}

void BASEElectricity::break_wai() {
  const auto terminals = bPsArr;
  for (const auto& terminal : terminals) terminal->clear_friend();
}

// broken_animation runs while isDamage still has its old value. The delayed re-solve runs later
// and therefore sees the damage, although the flag is set after the call is queued.
void BASEElectricity::broken(std::optional<QVariantList> animation) {
  if (animation) broken_animation(*animation);
  // Outside the solve that found the overload; dropped with the apparatus.
  const auto weak = weak_from_this();
  platform::anim::Juggler::main().delayCall(owner(), 0.010, [weak] {
    if (const auto self = std::dynamic_pointer_cast<BASEElectricity>(weak.lock())) {
      self->diyChanged();
    }
  });
  isDamage = true;
}

void BASEElectricity::broken_animation(const QVariantList&) {}

void BASEElectricity::repairE() {
  // The flag is cleared first so that both reContent and the re-solve see a repaired apparatus.
  isDamage = false;
  reContent();
  diyChanged();
}

void BASEElectricity::reContent() {}

QVariantMap BASEElectricity::getData() {
  QVariantMap record{{QStringLiteral("uid"), uid},
                     {QStringLiteral("isDamage"), isDamage},
                     {QStringLiteral("classType"), qualifiedClassName()}};
  // objectData receives its own copy, so entries that a caller adds to the returned map do not
  // appear in it.
  objectData = record;
  return record;
}

// Only the uid is applied from the record; the isDamage entry stays in objectData without changing
// the field here.
void BASEElectricity::setData(const QVariantMap& record) {
  const QVariant recorded = record.value(QStringLiteral("uid"));
  // A record without a text id keeps the apparatus' own.
  if (recorded.typeId() == QMetaType::QString) uid = recorded.toString();
  objectData = record;
}

void BASEElectricity::updateBinds() {
  const auto terminals = bPsArr;
  for (const auto& terminal : terminals) terminal->bindingFllowIng();
}

std::shared_ptr<utils::DynamicSprite> BASEElectricity::create_bposter_skin() {
  auto marker = std::make_shared<utils::DynamicSprite>();
  // The circle is made through getCirSP, so the marker shows only when debug_ was set before this
  // call.
  marker->addChild(getCirSP(30.0, 0xFF0000, 0.5));
  return marker;
}

std::shared_ptr<utils::DynamicSprite> BASEElectricity::getCirSP(double radius, unsigned colour,
                                                                double opacity) {
  // debug_ is read once, at creation; changing it later does not show or hide areas already made.
  return circleSprite(radius, colour, opacity, debug_);
}

std::shared_ptr<utils::DynamicSprite> BASEElectricity::getRectSP(const QRectF& rect,
                                                                 unsigned colour) {
  return rectSprite(rect, colour, 0, debug_);
}

std::shared_ptr<utils::DynamicSprite> BASEElectricity::getRealCirSP(double radius, unsigned colour,
                                                                    double opacity) {
  return circleSprite(radius, colour, opacity, true);
}

std::shared_ptr<utils::DynamicSprite> BASEElectricity::getRealRectSP(const QRectF& rect,
                                                                     unsigned colour, int opacity) {
  return rectSprite(rect, colour, opacity, true);
}

void BASEElectricity::linkWire(const std::shared_ptr<DisplayObject>& head,
                               const std::shared_ptr<DisplayObject>& marker) {
  if (!head || !marker) return;
  // The marker's origin goes to stage coordinates and then into those of the head's parent. With
  // an unscaled parent at (20, 30), a marker at global (120, 80) puts the head at (100, 50). A
  // head without a parent takes the global point as it is.
  const QPointF at = marker->localToGlobal(QPointF(0, 0));
  const auto* parent = head->parentObject();
  const QPointF local = parent ? parent->globalToLocal(at) : at;
  head->setPosition(local.x(), local.y());
  if (const auto terminal = _BindingPoster::of(head)) terminal->nearToBinding();
  if (auto* clip = dynamic_cast<utils::DynamicFrameClip*>(head.get())) clip->isNearToBinding = true;
}

void BASEElectricity::setWorkPower(double) {}
void BASEElectricity::setWorkElec(double) {}
void BASEElectricity::setWorkElecDel(double) {}
void BASEElectricity::setDef() {}
void BASEElectricity::caculateOver() {}
void BASEElectricity::caculateBranchOver() {}
void BASEElectricity::followLinkObj() {}
void BASEElectricity::setPower12(double) {}
void BASEElectricity::setHasSetCoilPower(bool) {}
void BASEElectricity::setIsDianCiZhenDang(bool) {}
void BASEElectricity::stopCharge() {}
void BASEElectricity::startCharge() {}
void BASEElectricity::setVu(double) {}
void BASEElectricity::setHas_set_Vu(bool) {}
void BASEElectricity::start_jp() {}
void BASEElectricity::stop_jp() {}
QString BASEElectricity::get_group(const std::shared_ptr<_BindingPoster>&) {
  return {};
}
std::shared_ptr<_BindingPoster> BASEElectricity::qie(const QString&,
                                                     const std::shared_ptr<_BindingPoster>& t) {
  return t;
}
void BASEElectricity::setWorkRes(double) {}

// Searches the declared members rather than owenBindingers, so it also serves parts that were
// handed markers without making terminals for them.
std::shared_ptr<_BindingPoster> BASEElectricity::terminalOf(const QString& memberName) const {
  return _BindingPoster::of(member(memberName));
}

void BASEElectricity::playSound() {
  if (!burnSound || physics::AppStr::VOLUME != 1) return;
  try {
    burnSound->play();
  } catch (const physics::AppError& error) {
    // Burn-outs come from inside a solve; a missing sound must not break it off.
    qDebug().noquote() << error.message();
  }
}

// A result of 0 can mean the first option or no match, and only a match changes the stored index.
// With labels A, B, C, asking for C stores and returns 2, while asking for X returns 0 and leaves
// the index alone. Lists of fewer than two options are not searched, and the first of equal labels
// wins.
int BASEElectricity::dataIndex(const QString& label) {
  if (!numerical || numerical->length() < 2) return 0;
  for (int i = 0; i < numerical->items.size(); ++i) {
    if (numerical->items.at(i).label == label) {
      numerical->index = i;
      return i;
    }
  }
  return 0;
}

std::shared_ptr<_BindingPoster> BASEElectricity::addBinPoster(
    const std::shared_ptr<DisplayObject>& marker, const QString& name,
    const BASEElectricity* body) {
  // With `body` given, the terminal belongs electrically to that apparatus but is still listed
  // here, so dragging and releasing this apparatus reach it. Without a marker it is listed in
  // bPsArr alone.
  auto terminal = std::make_shared<_BindingPoster>(body ? body : this, marker, name);
  bPsArr.push_back(terminal);
  if (marker) {
    // A name the marker already has wins over `name`, and the map and member below use the
    // marker's name.
    if (marker->name().isEmpty()) marker->setName(name);
    marker->setAlpha(0.0);
    owenBindingers.insert(marker->name(), terminal);
    _BindingPoster::attach(marker.get(), terminal);
    // Of two markers with equal names, the first stays the declared member while owenBindingers
    // holds the later terminal.
    if (!declaresMember(marker->name())) declareMember(marker->name(), marker);
  }
  return terminal;
}

std::shared_ptr<_BindingPoster> BASEElectricity::addBinWirePoster(
    const std::shared_ptr<DisplayObject>& head, const QString& name) {
  auto terminal = std::make_shared<_BindingPoster>(this, head, name);
  terminal->isConductor = true;
  bPsArr.push_back(terminal);
  if (head) {
    if (head->name().isEmpty()) head->setName(name);
    owenBindingers.insert(head->name(), terminal);
    _BindingPoster::attach(head.get(), terminal);
    if (!declaresMember(head->name())) declareMember(head->name(), head);
  }
  return terminal;
}

void BASEElectricity::added(Event& event) {
  // The base handler goes first, so the solve includes whatever it set up.
  EABase::added(event);
  diyChanged();
}

// Terminals must be released while their markers still lead to them, so the display tree is
// disposed of last.
void BASEElectricity::removed(Event&) {
  container.reset();
  realer.reset();
  for (const auto& marker : bindPosterAry) {
    if (!marker) continue;
    if (const auto terminal = _BindingPoster::of(marker)) {
      terminal->clear_friend();
      terminal->breakBinding();
    }
    // Cuts the marker's link to its terminal; bPsArr still holds the terminals listed there, and
    // vdr_remove releases those.
    _BindingPoster::attach(marker.get(), nullptr);
  }
  removeTouchListeners();
  physics::utils::SceneDispose::disposeAll(self());
}

void BASEElectricity::vdr_remove(Event&) {
  // Unregisters itself, so this handler serves one removal only.
  removeEventListener(Event::REMOVED_FROM_STAGE, vdrRemoveListener_);
  // Joins are cut before the solve, which otherwise would still find this apparatus connected. The
  // solve takes place only if the stage can still be reached while the event is handled.
  break_wai();
  diyChanged();
}

// Must accept the same names as setLayoutPoint, which ignores any other.
bool BASEElectricity::hasLayoutPoint(const QString& name) const {
  return name == QLatin1String("proSet");
}

void BASEElectricity::setLayoutPoint(const QString& name, const QPointF& point) {
  if (name == QLatin1String("proSet")) proSet = point;
}

bool BASEElectricity::registerPackedAtlas(const QString& key, const QString& fileBase) {
  // Once per resource manager: later apparatus of the kind find the key taken anyway, and the
  // files need not be read again for each of them.
  static QHash<QString, std::weak_ptr<physics::manager::IRManager>> tried;
  const auto manager = physics::manager::RManager::getInstance();
  if (!manager) return false;
  // The map holds managers weakly, so a new manager, or one replacing a destroyed one, leads to a
  // fresh attempt.
  const auto previous = tried.value(key).lock();
  if (previous == manager) return false;
  // Noted before loading, so a failed read is not repeated for the same manager.
  tried.insert(key, manager);

  const QString scheme = QString::fromLatin1(platform::io::AppPaths::kAppScheme);
  QString description;
  // The embedded folder takes precedence for the description; the picture is read from assets/
  // alone.
  for (const char* folder : {"assets/embedded/", "assets/"}) {
    if (const auto bytes =
            sysutils::FileLoadUtil::load(scheme + QLatin1String(folder) + fileBase + ".xml")) {
      description = QString::fromUtf8(*bytes);
      break;
    }
  }
  const QImage picture(platform::io::AppPaths::resolve(scheme + "assets/" + fileBase + ".png"));
  if (picture.isNull() || description.isEmpty()) return false;
  return manager->addTextureAtlas(key, picture, description);
}

}  // namespace experimentalApparatus
