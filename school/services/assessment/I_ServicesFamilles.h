// The remote services of the families: the families and the kinds of element each accepts
// (IServiceFamille), the links that file an element into a sub-family (IServiceRelationFamille),
// and the generic families of appraisal texts (IServiceFamilleGenerique), then the sub-families
// (IServiceSousFamille). Their operations in wire order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.enregistrement.h"
#include "school/tables/core/TableDor_Famille.enregistrement.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/timetable/TableDor_RelationFamille.enregistrement.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"

namespace qv {

// A forward declaration is enough here because the getters at the end take the list by pointer
// only; code that builds or reads a list needs its full definition.
class TListeProxiesServicesInvocables;

// Two types that differ by one letter are at work: TypeGenreFamille is a single kind, passed to
// AjouterGenre, and TypeGenresFamille is the group of kinds, passed to Creer and ModifierGenres.
// The order of the entries is the wire order, so one inserted before Supprimer would send an older
// client's Supprimer to the new operation. Supprimer takes one number and returns nothing;
// SupprimerTableau takes several with an option and reports through an IResultat.
#define QV_METHODES_IServiceFamille(M)                                                                           \
  M(void, Creer, (Const, String, ANom), (Valeur, TypeGenresFamille, AGenresFamille), (Out, Cardinal, ANumeroCree)) \
  M(void, AjouterGenre, (Valeur, Cardinal, ANumeroFamille), (Valeur, TypeGenreFamille, AGenreFamille))             \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroFamille), (Const, String, ANom))                                  \
  M(void, ModifierGenres, (Valeur, Cardinal, ANumeroFamille), (Valeur, TypeGenresFamille, AGenres))                \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroFamille))                                                           \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauFamilles),                               \
    (Valeur, TypeOptionOperationTableau, AOption))
// The GUID is what GetServiceFamille looks for, so it must not change while clients use it. The
// conversions below cover the family numbers alone: the kinds are plain values that refer to no
// article, so they have no D line.
QV_INTERFACE_SERVICE(IServiceFamille, "{2738955B-6FD1-4D14-B1C0-5ABE12ED1A8C}")

#define QV_CONVERSIONS_IServiceFamille(D) \
  D(Numero, ANumeroCree, TXiFamille)      \
  D(Numero, ANumeroFamille, TXiFamille)   \
  D(Numero, ATableauFamilles.Elements, TXiFamille)

// The element of a link is declared by the kind that goes with it (the service's constructor).
#define QV_METHODES_IServiceRelationFamille(M)                                                                    \
  M(void, Creer, (Valeur, Cardinal, ANumeroSousFamille), (Valeur, TypeGenreFamille, AGenreFamilleElement),         \
    (Valeur, Cardinal, ANumeroElement), (Out, Cardinal, ANumeroCree))                                              \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroRelationFamille),                                           \
    (Const, TypeRelationFamille, ARelationFamille))                                                                \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationFamille))                                                   \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsFamille),                       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  M(TRef<IResultat>, MettreAJourSousFamillesElements, (Valeur, TypeGenreFamille, AGenreElements),                  \
    (Const, TCardinalDynArray, ANumerosElements), (Const, TCardinalDynArray, ANouveauxNumerosSousFamilles),        \
    (Const, TCardinalDynArray, ANumerosSousFamillesALaisser), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationFamille, "{F18DA70A-727D-42B2-A5F6-F686E26035AC}")

#define QV_CONVERSIONS_IServiceRelationFamille(D)                         \
  D(Numero, ANumeroSousFamille, TXiSousFamille)                           \
  D(Numero, ANumeroCree, TXiRelationFamille)                              \
  D(Numero, ANumeroRelationFamille, TXiRelationFamille)                   \
  D(Enregistrement, ARelationFamille, TXiRelationFamille)                 \
  D(Numero, ATableauRelationsFamille.Elements, TXiRelationFamille)        \
  D(Numero, ANouveauxNumerosSousFamilles.Elements, TXiSousFamille)        \
  D(Numero, ANumerosSousFamillesALaisser.Elements, TXiSousFamille)

#define QV_METHODES_IServiceFamilleGenerique(M)                                                               \
  M(void, CreerSurModele, (Const, TypeFamilleGenerique, AFamilleGenerique), (Out, Cardinal, ANumeroCree))      \
  M(void, Creer, (Valeur, TypeGenreFamilleGenerique, AGenre), (Const, String, ALibelle),                       \
    (Valeur, Cardinal, ANumeroProfesseur), (Out, Cardinal, ANumeroCree))                                       \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroFamilleGenerique), (Const, String, ALibelle))             \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroFamilleGenerique))
QV_INTERFACE_SERVICE(IServiceFamilleGenerique, "{D1F9D9B2-4260-48E9-827C-FB16D5D9183F}")

#define QV_CONVERSIONS_IServiceFamilleGenerique(D)          \
  D(Enregistrement, AFamilleGenerique, TXiFamilleGenerique) \
  D(Numero, ANumeroCree, TXiFamilleGenerique)               \
  D(Numero, ANumeroProfesseur, TXiProfesseur)               \
  D(Numero, ANumeroFamilleGenerique, TXiFamilleGenerique)

// The services of a proxy list, by their GUIDs; "Service non recensé %s" when the list has none.
TRef<IServiceFamille> GetServiceFamille(const TListeProxiesServicesInvocables* AListe);
// The links' service receives an element as a number plus its kind, since the number alone does
// not tell which table it belongs to. MettreAJourSousFamillesElements takes one kind for its whole
// array of elements, so elements of two kinds need two calls. Its three arrays share the type
// TCardinalDynArray: the elements come first, then the new sub-families, then the sub-families to
// leave, and the compiler does not notice an exchange.
TRef<IServiceRelationFamille> GetServiceRelationFamille(const TListeProxiesServicesInvocables* AListe);
// Once a generic family is created, this service offers a change of its label and its deletion;
// its kind and its teacher are given at creation, by Creer's parameters or by the model's record.
// It has no operation on an array, so several families are deleted by as many calls to Supprimer.
TRef<IServiceFamilleGenerique> GetServiceFamilleGenerique(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
