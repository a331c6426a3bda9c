// The letter templates' services, in two levels: the products' common class (TServiceLettreTypeCP)
// works on the records and their documents over the table it is given, the documents through the
// external files' service of the list (genre 2); the school's class (TServiceLettreType), the only
// one the server makes, adds the creation and the category, hands a template's document to a
// client (IServiceLettreTypeServeur), takes a deleted template off every record that names it, and
// registers the interfaces. Every operation answers no result when it succeeds; its failures are
// raised.
#pragma once

#include "school/services/communication/ServiceLettreTypeCP.interface.h"
#include "school/services/communication/ServiceLettreType.interface.h"
#include "school/services/communication/ServiceLettreTypeServeur.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiLettreTypeCP;
class TXiFichierExterne;
struct IServiceFichierExterne;

class TServiceLettreTypeCP : public TServicesBaseTransactionnel, public virtual IServiceLettreTypeCP {
  QV_CLASSE(TServiceLettreTypeCP)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceLettreTypeCP)
 public:
  // In one level, after the modifiable check: the document renamed (a name its genre's root does
  // not hold refused with "Contexte d'appel incorrect"), the title made the name without its
  // extension, the document marked present.
  TRef<IResultat> ModifierNomFichier(Cardinal ANumeroLettreType, const String& ANomFichier) override;
  // The stream required ("Contexte d'appel incorrect"); in one level: the document's content
  // replaced (its article too unless AFichierPhysiqueSeulement), the document marked present.
  TRef<IResultat> ModifierStreamFichier(Cardinal ANumeroLettreType, TFluxSerialisable* AStreamFichier,
                                        Boolean AFichierPhysiqueSeulement) override;
  // The file alone, then its article's size and checksum from the stream.
  TRef<IResultat> ModifierEnregistrementStreamFichier(Cardinal ANumeroLettreType, TFluxSerialisable* AStreamFichier) override;
  // After the modifiable check.
  TRef<IResultat> ModifierLibelle(Cardinal ANumeroLettreType, const String& ALibelle) override;
  // These four without a check but the template's existence.
  TRef<IResultat> ModifierIdentLettreTypeSuivante(Cardinal ANumeroLettreType, Cardinal AIdentLettreTypeSuivante) override;
  TRef<IResultat> ModifierDelaiLettreTypeSuivante(Cardinal ANumeroLettreType, Cardinal ADelaiLettreTypeSuivante) override;
  TRef<IResultat> ModifierProposeeParDefaut(Cardinal ANumeroLettreType, Boolean AProposeeParDefaut) override;
  TRef<IResultat> ModifierProposeeParDefautTableau(const TCardinalDynArray& ATableauLettresTypes,
                                                   Boolean AProposeeParDefaut, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierFichierPresent(Cardinal ANumeroLettreType, Boolean AFichierPresent) override;
  // After the modifiable check.
  TRef<IResultat> ModifierEntete(Cardinal ANumeroLettreType, Cardinal ANumeroEntete) override;
  // In one level: the template's original, found under its document's relative name in the
  // originals' folder of genre 2 (the name kept inside that folder), written as its document.
  TRef<IResultat> RestaurerLettreOriginale(Cardinal ANumeroLettreType) override;
  // In one level: the deletable check (a built-in template is not), the before-deletion hook, the
  // template, then its document (a missing file accepted).
  TRef<IResultat> Supprimer(Cardinal ANumeroLettreType) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauLettresTypes, TypeOptionOperationTableau AOption) override;
  // Every template the table lets go (the built-in ones stay).
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

 protected:
  // Over the tables given, which outlive the service; made only by the school's class.
  TServiceLettreTypeCP(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase, TXiLettreTypeCP* ALettresTypes,
                       TXiFichierExterne* AFichiersExternes);

  // Before a template goes: the templates that name it as their follow-up letter lose it.
  virtual void AvantSuppression(Cardinal ANumeroLettreType);
  // The list's external files' service.
  TRef<IServiceFichierExterne> FichiersExternes() const;
  // The template's document marked present when it was not.
  void MarquerFichierPresent(Cardinal ANumeroLettreType);

  TXiLettreTypeCP* FLettresTypes;
  TXiFichierExterne* FFichiersExternes;
};

class TServiceLettreType : public TServiceLettreTypeCP,
                           public virtual IServiceLettreType,
                           public virtual IServiceLettreTypeServeur {
  QV_CLASSE(TServiceLettreType)
  QV_INTERFACES(TServiceLettreTypeCP, IServiceLettreType, IServiceLettreTypeServeur)
 public:
  // Registers IServiceLettreType and IServiceLettreTypeServeur in the list (mask 10, the latter's
  // operation also while another client holds the base), and IServiceLettreTypeCP (every client
  // kind) when no other service holds it, each with its conversions.
  TServiceLettreType(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The name and the stream required ("Contexte d'appel incorrect"); in one level: the document
  // stored under that name (genre 2), then the template from the table's initial record with the
  // arguments, present, extracted and without header; the table's checks run.
  TRef<IResultat> Creer(const String& ANomFichier, TFluxSerialisable* AStreamFichier,
                        TypeOrigineCreationLettreType AOrigineCreation, const String& ALibelle,
                        TypeCategorieMessage ACategorie, Cardinal AIdentLettreTypeSuivante,
                        Cardinal ADelaiLettreTypeSuivante, TDateTime ADateCreation,
                        TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                        Boolean AProposeeParDefaut, TypeProduitsMessage AProduitsUtilisateurs,
                        TypeOptionsVisibiliteMessage AOptionsVisibilite, Cardinal& ANumeroCree) override;
  // After the modifiable check.
  TRef<IResultat> ModifierCategorie(Cardinal ANumeroLettreType, TypeCategorieMessage ACategorie) override;
  // The document's content written into the stream (required); the template marked present.
  TRef<IResultat> RecupererStreamFichier(Cardinal ANumeroLettreType, TFluxSerialisable* AStreamFichier) override;

 protected:
  // The common part, then every record of the school base that names the template (sent letters,
  // absences, reasons, natures, punishments, lateness, sanctions, follow-ups) given none, each
  // table through its service's array setter, past its elements' failures.
  void AvantSuppression(Cardinal ANumeroLettreType) override;
};

}  // namespace qv
