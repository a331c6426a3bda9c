// The meetings by hand: creation from a session, a student and a teacher (a teacher's connection
// only for himself), the copy, the subjects and the subjects a user chose to show through the
// subjects' service, the length kept within 3 .. 30, the wishes that make a meeting indispensable
// or not, a student's future meetings moved to another guardian, the places shifted with the
// session's start (refused, nothing changed, when one would leave the day), a guardian detached
// or the meeting deleted with its links. Where a change can make a placed meeting wrong, the
// published calculator, if any, is handed it. The completion of a session's meetings is in
// CompletionRencontres.cpp.
#include "school/services/life/ServiceRencontre.h"

#include <algorithm>
#include <set>

#include "core/base/DateHeure.h"
#include "school/services/core/IdentiteAppelant.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/BaseDorSuivi.h"
#include "school/services/life/I_CalculateurRencontres.h"
#include "school/services/life/I_ServiceRelationRencontreMatiere.h"
#include "school/services/life/I_ServiceRelationRencontreResponsable.h"
#include "school/tables/life/TableDor_RelationRencontreMatiere.h"
#include "school/tables/life/TableDor_RelationRencontreResponsable.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

namespace {

constexpr TypeOptionOperationTableau cAnnuler = OOT_AnnulerSiErreur;

bool EstPlacee(const TypeRencontre& R) { return R.Etat == Impose || R.Etat == Pose; }

// The published calculator takes the meeting out of its place; nothing when none is published.
void DepositionnerSiCalculateur(TBaseXi* ABase, Cardinal ANumeroRencontre) {
  if (const TRef<ICalculateurRencontres> C = GetCalculateurRencontres()) C->Depositionner(ABase, ANumeroRencontre, true);
}

// A meeting must take place unless one side does not want it or both sides find it optional.
bool EstIndispensableSelonVoeux(const TypeRencontre& R) {
  if (R.VoeuEleve == PasRencontre || R.VoeuProfesseur == PasRencontre) return false;
  return !(R.VoeuEleve == Facultatif && R.VoeuProfesseur == Facultatif);
}

// The wish set and written, then whether the meeting must take place; a placed meeting that no
// longer must is handed to the calculator. All in one level of AService.
void ModifierVoeuDeRencontre(TServiceRencontre* AService, TXiRencontre* ATable, Cardinal ANumeroRencontre,
                             TypeVoeuRencontre TypeRencontre::*AVoeu, TypeVoeuRencontre AValeur) {
  TypeRencontre R;
  ATable->LireArticleExistant(ANumeroRencontre, R);
  DansTransaction(AService, [&] {
    R.*AVoeu = AValeur;
    ATable->Modifier(ANumeroRencontre, R);
    AService->ModifierEstIndispensable(ANumeroRencontre, EstIndispensableSelonVoeux(R));
    const TypeRencontre Apres = ATable->Lire(ANumeroRencontre);
    if (!Apres.EstIndispensable && EstPlacee(Apres)) DepositionnerSiCalculateur(AService->BaseXi(), ANumeroRencontre);
  });
}

}  // namespace

void TServiceRencontre::Creer(Cardinal ANumeroSessionRencontre, Cardinal ANumeroEleve, Cardinal ANumeroProfesseur,
                              Cardinal& ANumeroCree) {
  VerifierAgitPourProfesseur(BaseXi(), ANumeroProfesseur);
  TypeSessionRencontre S;
  TableDeBase<TXiSessionRencontre>(BaseXi())->LireArticleExistant(ANumeroSessionRencontre, S);
  const TRequetesEleveVlt* Eleves = BaseDor(BaseXi()).Requetes<TRequetesEleveVlt>();
  const Cardinal Classe = Eleves ? Eleves->GetPremiereClasseDeLEleve(ANumeroEleve) : 0;
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRencontre& R) {
    R.NumeroSessionRencontre = ANumeroSessionRencontre;
    R.NumeroEleve = ANumeroEleve;
    R.NumeroProfesseur = ANumeroProfesseur;
    if (Classe != 0) R.NumeroClasse = Classe;
    R.Duree = S.DureeRencontreParDefaut;
  });
}

void TServiceRencontre::Dupliquer(Cardinal ANumeroRencontreSrc, Cardinal& ANumeroCree) {
  TypeRencontre R;
  FTable->LireArticleExistant(ANumeroRencontreSrc, R);
  DansTransaction(this, [&] {
    R.Place = cPlaceRencontreAucune;
    R.MeilleurePlace = cPlaceRencontreAucune;
    R.Etat = APoser;
    ANumeroCree = FTable->Creer(R);
    const TCardinalDynArray Matieres =
        TableDeBase<TXiRelationRencontreMatiere>(BaseXi())->GetListeRelationsDeRencontreMatiere(ANumeroRencontreSrc);
    const TRef<IServiceRelationRencontreMatiere> Service = GetServiceRelationRencontreMatiere(ListeProxies());
    for (const Cardinal L : Matieres) Service->Dupliquer(L, ANumeroCree);
  });
}

void TServiceRencontre::ModifierMatiere(Cardinal ANumeroRencontre, Cardinal ANumeroMatiere) {
  TXi_::VerifierArticle(FTable, ANumeroRencontre, false);
  VerifierReference<TXiMatiere>(BaseXi(), ANumeroMatiere);
  DansTransaction(this, [&] {
    const TRef<IServiceRelationRencontreMatiere> Service = GetServiceRelationRencontreMatiere(ListeProxies());
    Service->SupprimerTableau(
        TableDeBase<TXiRelationRencontreMatiere>(BaseXi())->GetListeRelationsDeRencontreMatiere(ANumeroRencontre), cAnnuler);
    Cardinal Cree = 0;
    if (ANumeroMatiere != 0) Service->Creer(ANumeroRencontre, ANumeroMatiere, Cree);
  });
}

// Outside 3 .. 30 the call does nothing, not even look for the meeting.
void TServiceRencontre::ModifierDuree(Cardinal ANumeroRencontre, Cardinal ADuree) {
  if (ADuree < 3 || ADuree > 30) return;
  ModifierArticleExistant(FTable, ANumeroRencontre, [&](TypeRencontre& R) { R.Duree = ADuree; });
}

void TServiceRencontre::ModifierVoeuEleve(Cardinal ANumeroRencontre, TypeVoeuRencontre AVoeuEleve) {
  ModifierVoeuDeRencontre(this, FTable, ANumeroRencontre, &TypeRencontre::VoeuEleve, AVoeuEleve);
}

void TServiceRencontre::ModifierVoeuProfesseur(Cardinal ANumeroRencontre, TypeVoeuRencontre AVoeuProfesseur) {
  ModifierVoeuDeRencontre(this, FTable, ANumeroRencontre, &TypeRencontre::VoeuProfesseur, AVoeuProfesseur);
}

void TServiceRencontre::ModifierMatiereUtilisateur(Cardinal ANumeroRencontre, Cardinal ANumeroMatiereUtilisateur) {
  TXi_::VerifierArticle(FTable, ANumeroRencontre, false);
  auto* Liens = TableDeBase<TXiRelationRencontreMatiere>(BaseXi());
  const Cardinal Vide = TableDeBase<TXiMatiere>(BaseXi())->NumeroMatiereVide();
  const Cardinal U = ANumeroMatiereUtilisateur == Vide ? 0 : ANumeroMatiereUtilisateur;
  DansTransaction(this, [&] {
    const TRef<IServiceRelationRencontreMatiere> Service = GetServiceRelationRencontreMatiere(ListeProxies());
    if (U != 0 && Liens->GetListeRelationsDeRencontreMatiere(ANumeroRencontre).empty()) {
      Cardinal Cree = 0;
      Service->Creer(ANumeroRencontre, 0, Cree);
    }
    Service->ModifierMatiereUtilisateurTableau(Liens->GetListeRelationsDeRencontreMatiere(ANumeroRencontre), U, cAnnuler);
    if (U == 0) Service->SupprimerTableau(Liens->GetListeRelationsSansMatiere(ANumeroRencontre), cAnnuler);
  });
}

// The subjects the meeting shows become the set given (with those it shows already and the
// caller keeps): cleared when they are the completion's own, otherwise spread one per link in
// ascending order over as many links as there are subjects, further links showing none.
void TServiceRencontre::ModifierMatieresUtilisateur(Cardinal ANumeroRencontre, const TCardinalDynArray& AMatieresUtilisateurs,
                                                    const TCardinalDynArray& AMatieresUtilisateursAConserver) {
  VerifierArticleModifiable(FTable, ANumeroRencontre);
  auto* Liens = TableDeBase<TXiRelationRencontreMatiere>(BaseXi());
  const Cardinal Vide = TableDeBase<TXiMatiere>(BaseXi())->NumeroMatiereVide();
  std::set<Cardinal> U(AMatieresUtilisateurs.begin(), AMatieresUtilisateurs.end());
  if (U.contains(Vide)) {
    if (U.size() == 1) return ModifierMatiereUtilisateur(ANumeroRencontre, 0);
    U.erase(Vide);
  }
  if (!AMatieresUtilisateursAConserver.empty()) {
    const std::set<Cardinal> AConserver(AMatieresUtilisateursAConserver.begin(), AMatieresUtilisateursAConserver.end());
    for (const Cardinal M : Liens->GetListeMatieresDeRencontre(ANumeroRencontre, false))
      if (AConserver.contains(M)) U.insert(M);
  }
  const TCardinalDynArray Officielles = Liens->GetListeMatieresOfficiellesDeRencontre(ANumeroRencontre);
  if (U == std::set<Cardinal>(Officielles.begin(), Officielles.end()))
    return ModifierMatiereUtilisateur(ANumeroRencontre, 0);
  DansTransaction(this, [&] {
    const TRef<IServiceRelationRencontreMatiere> Service = GetServiceRelationRencontreMatiere(ListeProxies());
    TCardinalDynArray L = Liens->GetListeRelationsDeRencontreMatiere(ANumeroRencontre);
    for (std::size_t I = L.size(); I < U.size(); ++I) {
      Cardinal Cree = 0;
      Service->Creer(ANumeroRencontre, 0, Cree);
    }
    if (L.size() > U.size()) {
      std::size_t Surplus = L.size() - U.size();
      for (const Cardinal N : L) {
        if (Surplus == 0) break;
        if (Liens->Lire(N).NumeroMatiere != 0) continue;
        Service->Supprimer(N);
        --Surplus;
      }
    }
    L = Liens->GetListeRelationsDeRencontreMatiere(ANumeroRencontre);
    auto Valeur = U.begin();
    for (const Cardinal N : L) Service->ModifierMatiereUtilisateur(N, Valeur != U.end() ? *Valeur++ : Vide);
  });
}

TRef<IResultat> TServiceRencontre::ModifierMatieresUtilisateurTableau(const TCardinalDynArray& ATableauRencontres,
                                                                      const TCardinalDynArray& AMatieresUtilisateur,
                                                                      const TCardinalDynArray& AMatieresUtilisateursAConserver,
                                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRencontres, AOption, [&](Cardinal N) {
    ModifierMatieresUtilisateur(N, AMatieresUtilisateur, AMatieresUtilisateursAConserver);
  });
}

// Only the meetings of sessions after today (the server's clock) change guardian.
void TServiceRencontre::RemplacerResponsableAVenirDEleve(Cardinal ANumeroEleve, Cardinal ANumeroAncienResponsable,
                                                         Cardinal ANumeroNouveauResponsable) {
  VerifierReference<TXiEleve>(BaseXi(), ANumeroEleve, false);
  VerifierReference<TXiResponsable>(BaseXi(), ANumeroAncienResponsable, false);
  VerifierReference<TXiResponsable>(BaseXi(), ANumeroNouveauResponsable, false);
  auto* Liens = TableDeBase<TXiRelationRencontreResponsable>(BaseXi());
  auto* Sessions = TableDeBase<TXiSessionRencontre>(BaseXi());
  const TDateTime Aujourdhui = DateOf(Date());
  DansTransaction(this, [&] {
    for (const Cardinal M : FTable->GetListeRencontresDEleve(ANumeroEleve)) {
      if (DateOf(Sessions->GetJourSessionRencontre(FTable->Lire(M).NumeroSessionRencontre)) <= Aujourdhui) continue;
      const Cardinal Lien = Liens->GetNumeroRelationRencontreResponsable(M, ANumeroAncienResponsable);
      if (Lien == 0) continue;
      GetServiceRelationRencontreResponsable(ListeProxies())->ModifierResponsable(Lien, ANumeroNouveauResponsable);
      if (const TRef<ICalculateurRencontres> C = GetCalculateurRencontres())
        if (C->EstIncompatibleAvecResponsable(BaseXi(), M, ANumeroNouveauResponsable)) C->Depositionner(BaseXi(), M, true);
    }
  });
}

void TServiceRencontre::DepositionnerHorsSession(Cardinal ANumeroSession) {
  VerifierReference<TXiSessionRencontre>(BaseXi(), ANumeroSession, false);
  DansTransaction(this, [&] {
    const TypeSessionRencontre S = TableDeBase<TXiSessionRencontre>(BaseXi())->Lire(ANumeroSession);
    for (const Cardinal M : FTable->GetListeRencontresDeSession(ANumeroSession))
      if (FTable->RencontreHorsPlage(M, S.DebutSession, S.DebutSession + S.Duree)) DepositionnerSiCalculateur(BaseXi(), M);
  });
}

void TServiceRencontre::DepositionnerSession(Cardinal ANumeroSession) {
  VerifierReference<TXiSessionRencontre>(BaseXi(), ANumeroSession, false);
  DansTransaction(this, [&] {
    for (const Cardinal M : FTable->GetListeRencontresDeSession(ANumeroSession)) DepositionnerSiCalculateur(BaseXi(), M);
  });
}

// A placed meeting shifted out of the day (below minute 0, or at or past 1440) refuses the whole
// shift: nothing changed.
void TServiceRencontre::RecalerPlaceApresModifDebutSession(Cardinal ANumeroSession, Cardinal ADebut) {
  VerifierReference<TXiSessionRencontre>(BaseXi(), ANumeroSession, false);
  DansTransaction(this, [&] {
    const TypeSessionRencontre S = TableDeBase<TXiSessionRencontre>(BaseXi())->Lire(ANumeroSession);
    const Int64 Decalage = Int64{ADebut} - Int64{S.DebutSession};
    const TRef<ICalculateurRencontres> C = GetCalculateurRencontres();
    for (const Cardinal M : FTable->GetListeRencontresDeSession(ANumeroSession)) {
      const TypeRencontre R = FTable->Lire(M);
      if (!EstPlacee(R) || R.Place >= cPlaceRencontreAucune) continue;
      const Int64 Place = Int64{R.Place} + Decalage;
      if (Place < 0 || Place >= Int64{cPlaceRencontreAucune}) LeverModificationImpossible(FTable);
      ModifierPlace(M, Cardinal(Place));
      if (C && (C->EstPlaceIncompatible(BaseXi(), M, Cardinal(Place)) || FTable->RencontreDepasseHeure(M)))
        C->Depositionner(BaseXi(), M, true);
    }
  });
}

void TServiceRencontre::Supprimer(Cardinal ANumeroRencontre) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroRencontre, false, [&] {
    GetServiceRelationRencontreResponsable(ListeProxies())
        ->SupprimerTableau(TableDeBase<TXiRelationRencontreResponsable>(BaseXi())->GetListeRelationsDeRencontre(ANumeroRencontre),
                           cAnnuler);
    GetServiceRelationRencontreMatiere(ListeProxies())
        ->SupprimerTableau(
            TableDeBase<TXiRelationRencontreMatiere>(BaseXi())->GetListeRelationsDeRencontreMatiere(ANumeroRencontre), cAnnuler);
  });
}

// A meeting of one guardian goes whole, whoever he is; otherwise only that guardian's link.
void TServiceRencontre::SupprimerOuDetacherResponsable(Cardinal ANumeroRencontre, Cardinal ANumeroResponsable) {
  VerifierReference<TXiResponsable>(BaseXi(), ANumeroResponsable);
  TXi_::VerifierArticle(FTable, ANumeroRencontre, false);
  auto* Liens = TableDeBase<TXiRelationRencontreResponsable>(BaseXi());
  DansTransaction(this, [&] {
    if (Liens->GetListeRelationsDeRencontre(ANumeroRencontre).size() == 1) return Supprimer(ANumeroRencontre);
    if (const Cardinal Lien = Liens->GetNumeroRelationRencontreResponsable(ANumeroRencontre, ANumeroResponsable))
      GetServiceRelationRencontreResponsable(ListeProxies())->Supprimer(Lien);
  });
}

TRef<IResultat> TServiceRencontre::SupprimerOuDetacherResponsableTableau(const TCardinalDynArray& ATableauRencontre,
                                                                         Cardinal ANumeroResponsable,
                                                                         TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauRencontre, AOption,
                                  [&](Cardinal N) { SupprimerOuDetacherResponsable(N, ANumeroResponsable); });
}

QV_SERVICE_LOCAL(TServiceRencontre)

}  // namespace qv
