// A test's external-files configuration handed to the table: the factory calls AFabrique each time
// the table asks for a configuration.
#pragma once

#include <functional>
#include <utility>

#include "school/tables/communication/TableCP_FichierExterne.h"

namespace qv::test {

class TInstanciateurConfigurationEssai : public TInstanciateurConfigurationFichierExterne {
 public:
  using TFabrique = std::function<TRef<IConfigurationFichierExterne>()>;
  explicit TInstanciateurConfigurationEssai(TFabrique AFabrique)
      : TInstanciateurConfigurationFichierExterne(nullptr), FFabrique(std::move(AFabrique)) {}

  // The configuration of class T made from AArguments, given to ATable.
  template <class T, class... A>
  static void Installer(TXiFichierExterne& ATable, A... AArguments) {
    ATable.SetInstanciateurConfiguration(TRef<IInstanciateurConfigurationFichierExterne>(
        Creer<TInstanciateurConfigurationEssai>([=] { return TRef<IConfigurationFichierExterne>(Creer<T>(AArguments...).get()); })
            .get()));
  }

 protected:
  TRef<IConfigurationFichierExterne> InstancierConfiguration() override { return FFabrique(); }

 private:
  TFabrique FFabrique;
};

}  // namespace qv::test
