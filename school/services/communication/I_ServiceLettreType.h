// The letter templates' remote services: IServiceLettreTypeCP, common to the maker's products, the
// school's IServiceLettreType, which extends it, and IServiceLettreTypeServeur, which hands a
// template's document to a client; their operations in wire order (a client sends 3 + the
// position), each answering a result, none when it succeeds, and the parameters that carry an
// article. A template's document is an external file of genre 2.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/FluxSerialisable.h"
#include "core/serial/Resultat.h"
#include "school/stored/people/Type_OptionVisibiliteMessage.h"
#include "school/tables/contacts/Type_Message.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Only the pointer parameter of GetServiceLettreType uses this type here, so the header does not
// need its definition. That getter returns the derived IServiceLettreType, through which the
// inherited operations are reached as well; no getter is declared here for IServiceLettreTypeCP or
// IServiceLettreTypeServeur.
class TListeProxiesServicesInvocables;

// New operations belong after the last entry: one placed before Supprimer would shift Supprimer,
// SupprimerTableau and SupprimerToutes by one, and a client built on the old order would ask for
// the wrong one. The operations on a single template take its number, those on an array take
// ATableauLettresTypes, and SupprimerToutes takes no selection at all. Just these last two kinds
// carry AOption, and each answers one result for the whole call. ModifierStreamFichier has a flag
// to limit the change to the physical file; ModifierEnregistrementStreamFichier takes the same
// stream without that choice.
#define QV_METHODES_IServiceLettreTypeCP(M)                                                                       \
  M(TRef<IResultat>, ModifierNomFichier, (Valeur, Cardinal, ANumeroLettreType), (Const, String, ANomFichier))      \
  M(TRef<IResultat>, ModifierStreamFichier, (Valeur, Cardinal, ANumeroLettreType),                               \
    (Valeur, TFluxSerialisable*, AStreamFichier), (Valeur, Boolean, AFichierPhysiqueSeulement))                   \
  M(TRef<IResultat>, ModifierEnregistrementStreamFichier, (Valeur, Cardinal, ANumeroLettreType),                 \
    (Valeur, TFluxSerialisable*, AStreamFichier))                                                                 \
  M(TRef<IResultat>, ModifierLibelle, (Valeur, Cardinal, ANumeroLettreType), (Const, String, ALibelle))           \
  M(TRef<IResultat>, ModifierIdentLettreTypeSuivante, (Valeur, Cardinal, ANumeroLettreType),                     \
    (Valeur, Cardinal, AIdentLettreTypeSuivante))                                                                 \
  M(TRef<IResultat>, ModifierDelaiLettreTypeSuivante, (Valeur, Cardinal, ANumeroLettreType),                     \
    (Valeur, Cardinal, ADelaiLettreTypeSuivante))                                                                 \
  M(TRef<IResultat>, ModifierProposeeParDefaut, (Valeur, Cardinal, ANumeroLettreType),                           \
    (Valeur, Boolean, AProposeeParDefaut))                                                                        \
  M(TRef<IResultat>, ModifierProposeeParDefautTableau, (Const, TCardinalDynArray, ATableauLettresTypes),         \
    (Valeur, Boolean, AProposeeParDefaut), (Valeur, TypeOptionOperationTableau, AOption))                         \
  M(TRef<IResultat>, ModifierFichierPresent, (Valeur, Cardinal, ANumeroLettreType), (Valeur, Boolean, AFichierPresent)) \
  M(TRef<IResultat>, ModifierEntete, (Valeur, Cardinal, ANumeroLettreType), (Valeur, Cardinal, ANumeroEntete))    \
  M(TRef<IResultat>, RestaurerLettreOriginale, (Valeur, Cardinal, ANumeroLettreType))                            \
  M(TRef<IResultat>, Supprimer, (Valeur, Cardinal, ANumeroLettreType))                                           \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauLettresTypes),                         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                \
  M(TRef<IResultat>, SupprimerToutes, (Valeur, TypeOptionOperationTableau, AOption))
// Creation is not in this common interface: Creer and ModifierCategorie are added by
// IServiceLettreType, so code holding only an IServiceLettreTypeCP can change or delete a template
// but not create one. Creer hands back the new number through the Out parameter ANumeroCree
// because its return value is already taken by the result. This is also why the derived conversion
// list expands the common one and then adds ANumeroCree, a parameter no operation here has. The
// conversions name parameters by their spelling, with .Elements for the members of an array, so a
// parameter and its entry have to be renamed together.
QV_INTERFACE_SERVICE(IServiceLettreTypeCP, "{2C50A92F-93AC-4DF1-B717-6E5118174560}")

#define QV_METHODES_IServiceLettreType(M)                                                                        \
  M(TRef<IResultat>, Creer, (Const, String, ANomFichier), (Valeur, TFluxSerialisable*, AStreamFichier),          \
    (Valeur, TypeOrigineCreationLettreType, AOrigineCreation), (Const, String, ALibelle),                        \
    (Valeur, TypeCategorieMessage, ACategorie), (Valeur, Cardinal, AIdentLettreTypeSuivante),                    \
    (Valeur, Cardinal, ADelaiLettreTypeSuivante), (Valeur, TDateTime, ADateCreation),                            \
    (Valeur, TypeGenreIndividuMessage, AGenreDestinataire), (Valeur, TypeGenreIndividuMessage, AGenreCible),     \
    (Valeur, Boolean, AProposeeParDefaut), (Valeur, TypeProduitsMessage, AProduitsUtilisateurs),                 \
    (Valeur, TypeOptionsVisibiliteMessage, AOptionsVisibilite), (Out, Cardinal, ANumeroCree))                    \
  M(TRef<IResultat>, ModifierCategorie, (Valeur, Cardinal, ANumeroLettreType), (Valeur, TypeCategorieMessage, ACategorie))
QV_INTERFACE_SERVICE_DERIVEE(IServiceLettreType, IServiceLettreTypeCP, "{03D0FE5C-6DBD-4565-9432-513B787B8AC8}")

// The template's document written into AStreamFichier.
#define QV_METHODES_IServiceLettreTypeServeur(M)                                             \
  M(TRef<IResultat>, RecupererStreamFichier, (Valeur, Cardinal, ANumeroLettreType),         \
    (Valeur, TFluxSerialisable*, AStreamFichier))
QV_INTERFACE_SERVICE(IServiceLettreTypeServeur, "{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceLettreTypeCP(D)             \
  D(Numero, ANumeroLettreType, TXiLettreType)              \
  D(Numero, ATableauLettresTypes.Elements, TXiLettreType)
#define QV_CONVERSIONS_IServiceLettreType(D) \
  QV_CONVERSIONS_IServiceLettreTypeCP(D)     \
  D(Numero, ANumeroCree, TXiLettreType)
#define QV_CONVERSIONS_IServiceLettreTypeServeur(D) D(Numero, ANumeroLettreType, TXiLettreType)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceLettreType> GetServiceLettreType(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
