// The product's STSWEB import over the staging base of BaseDbXMLStsWeb.h: twenty element classes
// replaced by the product's subclasses (ArticlesDbStsWebVLT.h), ten tables by the product's table
// classes (TableDbXMLStsWebVLT.h), the kinds of data the operator left out skipped, the progress
// on the wait window "Import et mise à jour des données", and the run between the school side's
// start and end (ServicesStsWebVLT.h), which make and free the timetable-product tables.
//
// One run changes the school base inside one transaction of that base, which the caller opens and
// ends: Reussi tells it whether the run read and transferred without a blocking status, a
// cancellation or an exception, the only run it may commit; any other is rolled back whole
// (nothing is saved after a failed run).
#pragma once

#include "imports/national/BaseDbXMLProduit.h"
#include "imports/national/stsweb/BaseDbXMLStsWeb.h"
#include "imports/national/stsweb/ImportStsWebVLT.h"

namespace qv {

class TBaseDbXMLStsWebVLT : public TBaseDbXMLProduit<TBaseDbXMLStsWeb> {
 public:
  explicit TBaseDbXMLStsWebVLT(IServicesStsWebVLT& AServices);

  // The file given (FCheminsDonnes), then each unticked kind's tables skipped.
  Boolean ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& AFichiers, const String& AChemin) override;
  Boolean AvecTransfert() override { return true; }
  Boolean PeutExecuter() override { return true; }
  void ApresTransfert(TRef<IErreurStatut>& AErreur) override { AErreur = nullptr; }
  // The product's classes for the model's.
  void AdapterDefinitionTable(TDefinitionTable& ADefinition, TRef<IErreurStatut>& AErreur) override;
  IServicesStsWebVLT& Services() const { return FServices; }
  // The correspondence screen of that list when its timetable-product table holds a record; a
  // headless cancel's lines go to the report. False when cancelled.
  Boolean CorrespondanceValidee(Integer AListe);

  // False for build mode, True for update mode.
  Boolean ModeMiseAJour = false;
  TOptionsImportStsWeb FOptions;

 private:
  IServicesStsWebVLT& FServices;

 protected:
  // The articles of every table of the model.
  Integer NombreArticlesATransferer() override;
  // The mode of the options, given to the school side's start.
  void DebuterRunProduit() override {
    ModeMiseAJour = FOptions.ModeMiseAJour;
    FServices.DebuterRun(ModeMiseAJour);
  }
  void TerminerRunProduit() override { FServices.TerminerRun(); }
};

}  // namespace qv
