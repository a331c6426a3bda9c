#include "school/services/people/ServiceAutorisationProfesseur.h"

#include "core/base/ResourceString.h"
#include "core/base/Exception.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "services/ExceptionsServices.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"  // CMasqueServicesBaseScolaire
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/stored/people/DroitsKrt.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/people/TableDor_PrecisionDroit.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceAutorisationProfesseur, TServicesBaseTransactionnel)

namespace {

QV_RESOURCESTRING(SDroitsKrtTailleIncorrecte,
                  u"Les droits de l'emploi du temps du profil occupent %d octets : 0 ou 72 sont attendus.")

// A profile from a client: its timetabling rights are none or the whole 72 bytes.
void VerifierProfilRecu(const TypeAutorisationProfesseur& AProfil) {
  if (!AutKrtAcceptable(AProfil.AutKrt))
    throw EArgumentInvalide(Texte(SDroitsKrtTailleIncorrecte, {Integer(AProfil.AutKrt.size())}));
}

}  // namespace

TServiceAutorisationProfesseur::TServiceAutorisationProfesseur(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceAutorisationProfesseur(AListeProxies, ABase, TableDeBase<TXiAutorisationProfesseur>(ABase)) {}

TServiceAutorisationProfesseur::TServiceAutorisationProfesseur(TListeProxiesServicesInvocables* AListeProxies,
                                                               TBaseXi* ABase, TXiAutorisationProfesseur* ATable)
    : TServicesBaseTransactionnel(AListeProxies, ABase),
      FTable(ATable),
      FProfesseurs(ABase ? ABase->ChercherTable<TXiProfesseur>() : nullptr) {
  Recenser<IServiceAutorisationProfesseur>(CMasqueServicesBaseScolaire);
  DeclarerArticlesService(AListeProxies, IServiceAutorisationProfesseur::InfosService(), FTable,
                          u"AAutorisationProfesseur");
}

void TServiceAutorisationProfesseur::CreerSurModele(const TypeAutorisationProfesseur& AAutorisationProfesseur,
                                                    Cardinal& ANumeroCree) {
  VerifierProfilRecu(AAutorisationProfesseur);
  TypeAutorisationProfesseur P = AAutorisationProfesseur;
  ANumeroCree = FTable->Creer(P);
}

void TServiceAutorisationProfesseur::ModifierSurModele(Cardinal ANumeroAutorisationProfesseur,
                                                       const TypeAutorisationProfesseur& AAutorisationProfesseur) {
  VerifierProfilRecu(AAutorisationProfesseur);
  TypeAutorisationProfesseur P = AAutorisationProfesseur;
  FTable->Modifier(ANumeroAutorisationProfesseur, P);
}

void TServiceAutorisationProfesseur::ModifierLibelle(Cardinal ANumeroAutorisationProfesseur, const String& ALibelle) {
  VerifierArticleModifiable(FTable, ANumeroAutorisationProfesseur);
  ModifierProfil(ANumeroAutorisationProfesseur, [&](TypeAutorisationProfesseur& P) { P.Libelle = ALibelle; });
}

void TServiceAutorisationProfesseur::ModifierProfil(
    Cardinal ANumero, const std::function<void(TypeAutorisationProfesseur&)>& AChanger) {
  TypeAutorisationProfesseur P;
  FTable->LireArticle(ANumero, &P);
  AChanger(P);
  FTable->Modifier(ANumero, P);
}

void TServiceAutorisationProfesseur::ModifierOptionsDeconnexionAutomatique(Cardinal ANumeroAutorisationProfesseur,
                                                                           Boolean AActive, Cardinal ADelai) {
  ModifierProfil(ANumeroAutorisationProfesseur, [&](TypeAutorisationProfesseur& P) {
    P.DeconnexionAuto = AActive;
    P.DelaiDeconnexion = ADelai;
  });
}

void TServiceAutorisationProfesseur::ModifierOngletPublie(Cardinal ANumeroAutorisationProfesseur,
                                                          TypeGenreOngletInternet AOnglet, Boolean AActive) {
  // The tab comes from the client: out of the enumeration it changes nothing.
  if (static_cast<Integer>(AOnglet) < TypeGenresOngletInternet::Minimum ||
      static_cast<Integer>(AOnglet) > TypeGenresOngletInternet::Maximum)
    throw ERangeError(u"TypeGenreOngletInternet");
  // Written even when the tab was already so.
  ModifierProfil(ANumeroAutorisationProfesseur, [&](TypeAutorisationProfesseur& P) {
    if (AActive)
      P.OngletsPublies.Inclure(AOnglet);
    else
      P.OngletsPublies.Exclure(AOnglet);
  });
}

void TServiceAutorisationProfesseur::Supprimer(Cardinal ANumeroAutorisationProfesseur) {
  VerifierArticleSupprimable(FTable, ANumeroAutorisationProfesseur);
  TRef<ITransactionBase> T = DebuterTransaction();
  try {
    // Its teachers take the built-in "Profil 1" through the teachers' service; without it they
    // would hold none, which the teacher table refuses, and the whole deletion is undone.
    if (FProfesseurs) {
      const Cardinal LProfil1 = FTable->GetProfilPredefini1();
      const TCardinalDynArray LProfesseurs = FProfesseurs->NumerosProfesseursDAutorisation(ANumeroAutorisationProfesseur);
      if (!LProfesseurs.empty()) {
        const TRef<IServiceProfesseur> Professeurs = ServiceRecense<IServiceProfesseur>(ListeProxies());
        for (const Cardinal LProfesseur : LProfesseurs) Professeurs->ModifierAutorisation(LProfesseur, LProfil1);
      }
    }
    // The rights precisions given to the profile go with it.
    const TCardinalDynArray Precisions = TableDeBase<TXiPrecisionDroit>(BaseXi())->GetListePrecisionsPour(
        GPDP_ProfilProfesseur, ANumeroAutorisationProfesseur);
    if (!Precisions.empty())
      ServiceRecense<IServicePrecisionDroit>(ListeProxies())->SupprimerTableau(Precisions, OOT_AnnulerSiErreur);
    FTable->Supprimer(ANumeroAutorisationProfesseur);
  } catch (...) {
    if (T) T->Annuler();
    throw;
  }
  TerminerTransaction(T, nullptr);
}

TRef<IResultat> TServiceAutorisationProfesseur::SupprimerTableau(
    const TCardinalDynArray& ATableauAutorisationsProfesseur, TypeOptionOperationTableau AOption) {
  // Through the list, as a client's call would go.
  const TRef<IServiceAutorisationProfesseur> Service = GetServiceAutorisationProfesseur(ListeProxies());
  return SupprimerTableauArticles(this, FTable, ATableauAutorisationsProfesseur, AOption,
                                  [&](Cardinal N) { Service ? Service->Supprimer(N) : Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceAutorisationProfesseur)

}  // namespace qv
