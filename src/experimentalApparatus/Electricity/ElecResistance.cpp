#include "experimentalApparatus/Electricity/ElecResistance.h"

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/TextureStr.h"
#include "physics/base/KvLabel.h"
#include "platform/display/Image.h"

namespace experimentalApparatus::Electricity {

namespace {

const QString& atlas() {
  return physics::TextureStr::ELEC_RESISTANCE;
}

const QString kNumIndex = QStringLiteral("numIndex");

}  // namespace

ElecResistance::ElecResistance() {
  registerPackedAtlas(atlas(), atlas());
  bg = ElecPictures::image(*this, atlas(), QStringLiteral("bg"));
  addChild(bg);
  declareMember(QStringLiteral("bg"), bg);
  bposter0 =
      ElecPictures::marker(*this, atlas(), QStringLiteral("bposter0"), QStringLiteral("bposter0"));
  bposter1 =
      ElecPictures::marker(*this, atlas(), QStringLiteral("bposter1"), QStringLiteral("bposter1"));
  addChild(bposter0);
  addChild(bposter1);
  addBinPoster(bposter0, bposter0->name());
  addBinPoster(bposter1, bposter1->name());

  label = ElecPictures::valueLabel(QString(), bg->width());
  label->setY(bg->height());
  addChild(label);
  declareMember(QStringLiteral("label"), label);

  setCategory(_DataType::isConductor);
  numerical = std::make_shared<NumericalList>(QList<NumericalItem>{{QStringLiteral("0.6Ω"), {0.6}},
                                                                   {QStringLiteral("5Ω"), {5}},
                                                                   {QStringLiteral("9Ω"), {9}},
                                                                   {QStringLiteral("10Ω"), {10}},
                                                                   {QStringLiteral("14Ω"), {14}},
                                                                   {QStringLiteral("20Ω"), {20}}},
                                              0);
  xyMessage = QStringLiteral(R"({"bposter0":{"x":24,"y":46},"bposter1":{"x":196,"y":46}})");
  updateXY();
  deassignData(numerical->items.first().data);
}

ElecResistance::~ElecResistance() = default;

void ElecResistance::deassignData(const QList<double>& data, bool) {
  // A zero, negative or missing value would hand the solver a branch it cannot solve.
  if (data.isEmpty() || !ElecPictures::isPositiveFinite(data.first())) return;
  const double ohms = data.first();
  const QString text = ElecPictures::numberText(ohms) + QStringLiteral("Ω");
  label->setText(text);
  Resistance = ohms;
  numIndex_ = unsigned(dataIndex(text));
  update_res();
}

QVariantMap ElecResistance::getData() {
  QVariantMap record = BASEElectricity::getData();
  record.insert(kNumIndex, numIndex_);
  objectData = record;
  return record;
}

void ElecResistance::setData(const QVariantMap& record) {
  BASEElectricity::setData(record);
  if (!numerical) return;
  bool ok = false;
  const int index = record.value(kNumIndex).toInt(&ok);
  if (!ok || index < 0 || index >= numerical->items.size()) return;
  deassignData(numerical->items.at(index).data, true);
}

void ElecResistance::reContent() {}

}  // namespace experimentalApparatus::Electricity
