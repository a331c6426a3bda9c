// The addresses' remote service, IServiceCoordonnees: its operations in wire order and the
// parameters that carry an article. The service is declared in ServiceCoordonnees.service, whose
// operations are these, in this order (its written class checks it).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceCoordonnees(M) \
  M(void, CreerSurModele, (Var, TypeCoordonnees, ACoordonnees), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroCoordonnees), (Const, TypeCoordonnees, ACoordonnees)) \
  M(void, ModifierAdresse1, (Valeur, Cardinal, ANumeroCoordonnees), (Const, String, AAdresse1)) \
  M(void, ModifierAdresse2, (Valeur, Cardinal, ANumeroCoordonnees), (Const, String, AAdresse2)) \
  M(void, ModifierAdresse3, (Valeur, Cardinal, ANumeroCoordonnees), (Const, String, AAdresse3)) \
  M(void, ModifierAdresse4, (Valeur, Cardinal, ANumeroCoordonnees), (Const, String, AAdresse4)) \
  M(void, ModifierCodePostal, (Valeur, Cardinal, ANumeroCoordonnees), (Const, String, ACodePostal)) \
  M(void, ModifierNumeroVille, (Valeur, Cardinal, ANumeroCoordonnees), (Valeur, Cardinal, ANumeroVille)) \
  M(TRef<IResultat>, ModifierNumeroVilleTableau, (Const, TCardinalDynArray, ATableauCoordonnees), \
    (Valeur, Cardinal, ANumeroVille), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierNumeroDepartement, (Valeur, Cardinal, ANumeroCoordonnees), (Valeur, Cardinal, ANumeroDepartement)) \
  M(TRef<IResultat>, ModifierNumeroDepartementTableau, (Const, TCardinalDynArray, ATableauCoordonnees), \
    (Valeur, Cardinal, ANumeroDepartement), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierNumeroPays, (Valeur, Cardinal, ANumeroCoordonnees), (Valeur, Cardinal, ANumeroPays)) \
  M(TRef<IResultat>, ModifierNumeroPaysTableau, (Const, TCardinalDynArray, ATableauCoordonnees), \
    (Valeur, Cardinal, ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierAdressePrivee, (Valeur, Cardinal, ANumeroCoordonnees), (Valeur, Boolean, AAdressePrivee)) \
  M(void, ModifierTelephoneFixe, (Valeur, Cardinal, ANumeroCoordonnees), (Const, String, ATelephoneFixe)) \
  M(void, ModifierTelephonePortable, (Valeur, Cardinal, ANumeroCoordonnees), \
    (Const, TypeTelephonePortable, ATelephonePortable)) \
  M(void, ModifierSMSAutorise, (Valeur, Cardinal, ANumeroCoordonnees), (Valeur, Boolean, ASMSAutorise)) \
  M(void, ModifierAutreTelephone, (Valeur, Cardinal, ANumeroCoordonnees), (Const, String, AAutreTelephone)) \
  M(void, ModifierEmail, (Valeur, Cardinal, ANumeroCoordonnees), (Const, String, AEmail), \
    (Valeur, Boolean, ACorrDefautEmailAutorise)) \
  M(void, ModifierEmailAutorise, (Valeur, Cardinal, ANumeroCoordonnees), (Valeur, Boolean, AEmailAutorise)) \
  M(void, ModifierCourrierPapierAutorise, (Valeur, Cardinal, ANumeroCoordonnees), \
    (Valeur, Boolean, ACourrierPapierAutorise)) \
  M(void, ModifierSiteInternet, (Valeur, Cardinal, ANumeroCoordonnees), (Const, String, ASiteInternet)) \
  M(TRef<IResultat>, MettreAJourIndicatifsTelephonique, (Const, String, AAncienIndicatif), \
    (Const, String, ANouvelIndicatif), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, FaireSurChangement, (Valeur, Cardinal, AOldNumeroCoordonnees), (Valeur, Cardinal, ANewNumeroCoordonnees), \
    (Valeur, Boolean, AAvecSuppression)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroCoordonnees)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauCoordonnees), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceCoordonnees, "{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}")

// MettreAJourIndicatifsTelephonique declares nothing.
#define QV_CONVERSIONS_IServiceCoordonnees(D)            \
  D(Enregistrement, ACoordonnees, TXiCoordonnees)        \
  D(Numero, ANumeroCree, TXiCoordonnees)                 \
  D(Numero, ANumeroCoordonnees, TXiCoordonnees)          \
  D(Numero, ATableauCoordonnees.Elements, TXiCoordonnees) \
  D(Numero, AOldNumeroCoordonnees, TXiCoordonnees)       \
  D(Numero, ANewNumeroCoordonnees, TXiCoordonnees)       \
  D(Numero, ANumeroVille, TXiVille)                      \
  D(Numero, ANumeroDepartement, TXiDepartement)          \
  D(Numero, ANumeroPays, TXiPays)

TRef<IServiceCoordonnees> GetServiceCoordonnees(const TListeProxiesServicesInvocables* AListe);

// The in-memory addresses of the national import's staging students, for the server's own code
// only (a local proxy, no conversions).
#define QV_METHODES_IServiceCoordonneesMemoire(M) \
  M(void, CreerMemoireSurModele, (Var, TypeCoordonnees, ACoordonneesMemoire), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierMemoireSurModele, (Valeur, Cardinal, ANumeroCoordonneesMemoire), \
    (Const, TypeCoordonnees, ACoordonneesMemoire)) \
  M(void, ModifierVilleMemoire, (Valeur, Cardinal, ANumeroCoordonneesMemoire), (Valeur, Cardinal, ANumeroVille)) \
  M(TRef<IResultat>, ModifierVilleTableauMemoire, (Const, TCardinalDynArray, ATableauCoordonneesMemoire), \
    (Valeur, Cardinal, ANumeroVille), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierPaysMemoire, (Valeur, Cardinal, ANumeroCoordonneesMemoire), (Valeur, Cardinal, ANumeroPays)) \
  M(TRef<IResultat>, ModifierPaysTableauMemoire, (Const, TCardinalDynArray, ATableauCoordonneesMemoire), \
    (Valeur, Cardinal, ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, SupprimerMemoire, (Valeur, Cardinal, ANumeroCoordonneesMemoire)) \
  M(TRef<IResultat>, SupprimerTableauMemoire, (Const, TCardinalDynArray, ATableauCoordonneesMemoire), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceCoordonneesMemoire, "{1D33971E-4492-45CD-82A2-706F86228B28}")

TRef<IServiceCoordonneesMemoire> GetServiceCoordonneesMemoire(const TListeProxiesServicesInvocables* AListe);

// A copy of the mobile number whose Indicatif, when the number without its spaces has at least
// four characters beginning with an overseas mobile prefix ("0694", "0690", "0696", "0692",
// "0693"), is that territory's code ("+594", "+590", "+596", "+262", "+262"); Numero unchanged.
TypeTelephonePortable NormaliserTelephonePortable(const TypeTelephonePortable& ATelephone);

}  // namespace qv
