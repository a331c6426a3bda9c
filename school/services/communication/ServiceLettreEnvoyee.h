// The sent letters' services, in two levels: the products' common class (TServiceLettreEnvoyeeCP)
// works on the records over the table it is given and deletes their documents through the
// external files' service of the list (genre 3); the school's class (TServiceLettreEnvoyee), the
// only one the server makes, adds the creation (with or without document), hands a letter's
// document to a client, clears a deleted person's number, takes a deleted letter off the
// communications and replacement requests that name it, and registers the interfaces.
//
// The deletion mode of the documents belongs to the service of the base and starts off: off, a
// deleted letter's document loses its article and stays on disk; on, the file goes too.
//
// A letter created with the e-mail among its media is mailed by the server's sender
// (services/ExpediteurMessages.h), once the call that created it commits, to the recipient's
// address (his addresses' record), its document attached; a mail that did not go (no address, a
// dead or refusing SMTP server, incomplete settings) takes the e-mail off the letter's media.
#pragma once

#include <memory>

#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiLettreEnvoyeeCP;
class TXiLettreEnvoyee;
class TXiFichierExterne;
struct IServiceFichierExterne;

class TServiceLettreEnvoyeeCP : public TServicesBaseTransactionnel, public virtual IServiceLettreEnvoyeeCP {
  QV_CLASSE(TServiceLettreEnvoyeeCP)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceLettreEnvoyeeCP)
 public:
  // Each after the modifiable check.
  TRef<IResultat> ModifierLettreType(Cardinal ANumeroLettreEnvoyee, Cardinal ANumeroLettreType) override;
  TRef<IResultat> ModifierLettreTypeTableau(const TCardinalDynArray& ATableauLettresEnvoyees, Cardinal ANumeroLettreType,
                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierDateEnvoi(Cardinal ANumeroLettreEnvoyee, TDateTime ADateEnvoi) override;
  TRef<IResultat> ModifierMedia(Cardinal ANumeroLettreEnvoyee, TypeMediaLettreEnvoyee AMedia) override;
  TRef<IResultat> ModifierMediaTableau(const TCardinalDynArray& ATableauLettresEnvoyees, TypeMediaLettreEnvoyee AMedia,
                                       TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ChangeModeSuppressionFichierExterne(Boolean AOn, Boolean& AOnPrecedent) override;
  // Every letter sent strictly before ADateLimite.
  TRef<IResultat> SupprimerToutesAvant(TDateTime ADateLimite, TypeOptionOperationTableau AOption) override;
  // In one level: the deletable check, the before-deletion hook, the letter, then its document's
  // article, with its file when the deletion mode is on (a missing file accepted).
  TRef<IResultat> Supprimer(Cardinal ANumeroLettreEnvoyee) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauLettresEnvoyees, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

  bool ModeSuppressionFichierExterne() const noexcept { return FModeSuppressionFichierExterne; }

 protected:
  // Over the tables given, which outlive the service; made only by the school's class.
  TServiceLettreEnvoyeeCP(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase,
                          TXiLettreEnvoyeeCP* ALettresEnvoyees, TXiFichierExterne* AFichiersExternes,
                          bool AModeSuppressionFichierExterne);

  // Before a letter goes; nothing here.
  virtual void AvantSuppression(Cardinal ANumeroLettreEnvoyee);
  TRef<IServiceFichierExterne> FichiersExternes() const;

  TXiLettreEnvoyeeCP* FLettresEnvoyees;
  TXiFichierExterne* FFichiersExternes;
  bool FModeSuppressionFichierExterne;
};

class TServiceLettreEnvoyee : public TServiceLettreEnvoyeeCP,
                              public virtual IServiceLettreEnvoyee,
                              public virtual IServiceLettreEnvoyeeServeur,
                              public virtual IServiceLettreEnvoyeeLocal {
  QV_CLASSE(TServiceLettreEnvoyee)
  QV_INTERFACES(TServiceLettreEnvoyeeCP, IServiceLettreEnvoyee, IServiceLettreEnvoyeeServeur, IServiceLettreEnvoyeeLocal)
 public:
  // Registers IServiceLettreEnvoyee (mask 10, unless the list has it) and IServiceLettreEnvoyeeServeur
  // (mask 10, its operation also while another client holds the base), IServiceLettreEnvoyeeLocal
  // for the server's own code, and IServiceLettreEnvoyeeCP (every client kind) when no other
  // service holds it; the deletion mode off.
  TServiceLettreEnvoyee(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The name and the stream required ("Contexte d'appel incorrect"); in one level: the document
  // stored under that name (genre 3), then the letter from the table's initial record with the
  // arguments; the table's checks run. With MLE_Courriel among the media, the mail follows the
  // commit (EnvoyerParCourriel).
  TRef<IResultat> Creer(const String& ANomFichier, TFluxSerialisable* AStreamFichier,
                        TypeGenreIndividuMessage AGenreDestinataire, const String& ANomDestinataire,
                        Cardinal ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible, const String& ANomCible,
                        const String& ANomClasseCible, Cardinal ANumeroCible, TypeCategorieMessage ACategorie,
                        TDateTime ADateEnvoi, const String& ALibelleLettreType, Cardinal ANumeroLettreType,
                        Cardinal ANumeroEntete, TypeMediaLettreEnvoyee AMedia, TypeProduitMessage AProduitEnvoyeur,
                        Cardinal& ANumeroCree) override;
  // In one level: the person's number cleared from the letters sent to him, then from those about
  // him; their names kept.
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                           Cardinal ANumeroCibleOuDestinataire) override;
  // The document's content written into the stream (required).
  TRef<IResultat> RecupererStreamFichier(Cardinal ANumeroLettreEnvoyee, TFluxSerialisable* AStreamFichier) override;
  // In one level: an article without file (size 0, no checksum) named ALibelleLettreType +
  // "_SansFichier_" + the smallest number no article of genre 3 holds, then the letter.
  TRef<IResultat> CreerSansFichier(TypeGenreIndividuMessage AGenreDestinataire, const String& ANomDestinataire,
                                   Cardinal ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible,
                                   const String& ANomCible, const String& ANomClasseCible, Cardinal ANumeroCible,
                                   TypeCategorieMessage ACategorie, TDateTime ADateEnvoi, const String& ALibelleLettreType,
                                   Cardinal ANumeroLettreType, TypeMediaLettreEnvoyee AMedia,
                                   TypeProduitMessage AProduitEnvoyeur, Cardinal& ANumeroCree) override;

 protected:
  // The communications that name the letter deleted, the replacement requests that name it given
  // none, each past its elements' failures.
  void AvantSuppression(Cardinal ANumeroLettreEnvoyee) override;

 private:
  // The letter's record from the arguments and its document's article, created.
  Cardinal CreerLettre(Cardinal ANumeroFichierExterne, TypeGenreIndividuMessage AGenreDestinataire,
                       const String& ANomDestinataire, Cardinal ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible,
                       const String& ANomCible, const String& ANomClasseCible, Cardinal ANumeroCible,
                       TypeCategorieMessage ACategorie, TDateTime ADateEnvoi, const String& ALibelleLettreType,
                       Cardinal ANumeroLettreType, Cardinal ANumeroEntete, TypeMediaLettreEnvoyee AMedia,
                       TypeProduitMessage AProduitEnvoyeur);
  // Once the call commits, the letter ANumero and its document to the recipient's address by the
  // installed sender; a recipient who does not accept e-mail gets none, and that is a failure
  // too. A failure takes MLE_Courriel off the letter's media (if the letter and the service are
  // still there). Nothing without a sender.
  void EnvoyerParCourriel(Cardinal ANumero, TypeGenreIndividuMessage AGenreDestinataire, Cardinal ANumeroDestinataire,
                          const String& ANomDestinataire, const String& ALibelleLettreType, const String& ANomFichier,
                          const TBytes& ADocument);

  TXiLettreEnvoyee* FTable;
  // Whether the service still lives, for the sendings' issues.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);

 public:
  ~TServiceLettreEnvoyee() override { *FVivant = false; }
};

}  // namespace qv
