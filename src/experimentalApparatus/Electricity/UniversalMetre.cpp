#include "experimentalApparatus/Electricity/UniversalMetre.h"

#include "experimentalApparatus/utils/DynamicSprite.h"

namespace experimentalApparatus::Electricity {

UniversalMetre::UniversalMetre() {
  for (int i = 0; i < 2; ++i) {
    auto marker = std::make_shared<utils::DynamicSprite>();
    marker->setName(QStringLiteral("bposter%1").arg(i));
    marker->setPosition(i * 100.0, 0.0);
    addChild(marker);
    addBinPoster(marker, marker->name());
  }
  setCategory(QStringLiteral("voltage表"));
}

UniversalMetre::~UniversalMetre() = default;

}  // namespace experimentalApparatus::Electricity
