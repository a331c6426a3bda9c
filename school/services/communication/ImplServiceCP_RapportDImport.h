// The import reports over their catalogue and the external-files service: a report is created
// with its file, its file's content replaced with its date and creator, deleted with its file
// (a file already gone leaves only the article to delete), its file's content read back. Each
// change runs in a nested transaction level of its own.
#pragma once

#include "school/services/communication/ServiceRapportDImport.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiFichierExterne;
class TXiRapportDImport;
struct IServiceFichierExterne;

class TServiceRapportDImport : public TServicesBaseTransactionnel, public virtual IServiceRapportDImport {
  QV_CLASSE(TServiceRapportDImport)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceRapportDImport)
 public:
  // Registers IServiceRapportDImport for every kind of client (mask -1), its report numbers
  // declared; RecupererStreamFichier also answers while another client holds the base in
  // exclusive mode (4).
  TServiceRapportDImport(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // A label and a stream are required ("Contexte d'appel incorrect" before any change): the stream
  // becomes the file "<ALibelle>.xml" of genre 8 (another author's report of that label holding
  // it: the first free "<ALibelle> (n).xml"), then the article.
  TRef<IResultat> Creer(const String& ALibelle, TDateTime ADate, Cardinal ACreateur, TFluxSerialisable* AStreamFichier,
                        TypeProduitsMessage AProduitsUtilisateurs, Cardinal& ANumeroCree) override;
  // The file's content replaced, then the date and the creator (the label stays).
  TRef<IResultat> Modifier(Cardinal ANumeroRapportDImport, TDateTime ADate, Cardinal ACreateur,
                           TFluxSerialisable* AStreamFichier) override;
  // The deletable check, the article, then its file when its article still exists (a missing
  // file on disk accepted).
  TRef<IResultat> Supprimer(Cardinal ANumeroRapportDImport) override;
  // The file's content copied into AStream (emptied first), its position at 0.
  void RecupererStreamFichier(Cardinal ANumeroRapportDImport, TFluxSerialisable* AStream) override;

 private:
  TRef<IServiceFichierExterne> FichiersExternes() const;
  TXiRapportDImport* FRapports;
  TXiFichierExterne* FFichiersExternes;
};

}  // namespace qv
