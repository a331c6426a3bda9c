// The establishment documents' service: every operation but the reading in a transaction level of
// its own; a document's file is an external file of genre 7 named by its published label, which
// the external files' service keeps below its root ("Contexte d'appel incorrect" otherwise).
#pragma once

#include "school/services/communication/ServiceDocJointEtablissement.interface.h"
#include "school/services/communication/ServiceDocJointEtablissementServeur.interface.h"
#include "school/tables/communication/TableDor_DocJointEtablissement.h"
#include "services/ServicesBase.h"

namespace qv {

class TServiceDocJointEtablissement : public TServicesBaseTransactionnel,
                                      public virtual IServiceDocJointEtablissement,
                                      public virtual IServiceDocJointEtablissementServeur {
  QV_CLASSE(TServiceDocJointEtablissement)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceDocJointEtablissement, IServiceDocJointEtablissementServeur)
 public:
  // IServiceDocJointEtablissement (mask 10) unless the list holds it already; the reading
  // always (mask 8, the invocation options 12).
  TServiceDocJointEtablissement(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void Creer(const TypeLienExterne& ALienExterne, Cardinal& ANumeroCree) override;
  // The file stored under the label, then a file document of that label whose physical address
  // is the one given, or the label when it is empty.
  void CreerPieceJointe(const String& AAdressePhysique, const String& ALibellePublie, TFluxSerialisable* AStream,
                        Cardinal& ANumeroCree) override;
  // The file rewritten; the physical address the one given, or the file's own name.
  void Modifier(Cardinal ANumeroDocJointEtablissement, const String& AAdressePhysique, TFluxSerialisable* AStream) override;
  // The label, then the file renamed after it.
  void ModifierLibellePublie(Cardinal ANumeroDocJointEtablissement, const String& ALibellePublie) override;
  // Its links to news items and events, the document, then its file.
  void Supprimer(Cardinal ANumeroDocJointEtablissement) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> RecupererSurLeClient(Cardinal ANumeroDocJointEtablissement, TFluxSerialisable* AStream) override;

 private:
  TXiDocJointEtablissement* FTable;
};

}  // namespace qv
