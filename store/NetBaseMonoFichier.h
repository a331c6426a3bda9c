// A stored base kept in one file: its stored tables and its parameters live in the base's
// first file, which also receives the modification commands.
#pragma once

#include "store/NetBaseTrans.h"
#include "store/NetFichier.h"
#include "store/NetXi.h"

namespace qv {

class TNetBaseMonoFichier : public TNetBaseTrans {
  QV_CLASSE(TNetBaseMonoFichier)
 public:
  TNetBaseMonoFichier(Integer ANumero, TClasseFichierParametres AClasseFichierParametres,
                      TMulticastEventsManager* AGestionnaireEvenements, IPersonnalisationNetBase* AInstanciateur,
                      const TClasseFormatterBinaire& AClasseFormatter, Cardinal AEtats, TBaseXi* ABaseXi,
                      bool AAuxiliaire = false);

  // The single file's extension.
  String GetExtension() const;
  // Registers the parameters datum in the single file.
  void DeclarerParametres(std::unique_ptr<TCustomNetDonnee> AParametres);
  // The stored table TNet of ATable, created in the single file under ANom.
  template <class TNet>
  TNet* InstancierTable(TXiClientServeur_* ATable, const std::vector<Byte>& AVersionApparition, const String& ANom) {
    std::unique_ptr<TNet> Table(Construire<TNet>(false, static_cast<IInfosNetBase*>(this), ANom, ATable, GetBaseXi()));
    Table->SetVersionApparition(AVersionApparition);
    return static_cast<TNet*>(AjouterNetDonnee(GetExtension(), std::move(Table)));
  }
  // After the base's step, the single file takes the source's extension when it differs.
  void CopierOrigine(TNetBase* ABase) override;
};

}  // namespace qv
