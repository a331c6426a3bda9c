/*
 * Checks internships against the groups and classes linked to their session and repairs what does
 * not match. Both checks work as a pair of calls: Tester reads the internship, reports the
 * mismatch and keeps in its fields what the repair needs, then Corriger uses those fields without
 * working them out again, so it must follow a Tester on the same internship. The first check looks
 * at the whole school year and adds a link or deletes the internship; the second looks at each
 * date range and withdraws the uncovered ones.
 */
#include "verify/tables/VerificateurDor_Stage.h"

#include <utility>

#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/Type_IntervalDatetime.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/life/ServiceRelationSessionDeStageRessource.interface.h"
#include "school/services/life/ServiceStage.interface.h"
#include "school/tables/people/RequetesVisu_Eleve.h"
#include "school/tables/life/TableDor_DatesStage.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/parameters/ParametresDor_Annee.h"

namespace qv {

namespace {

// The cast gives null when the base's student queries are of another type, so the result must be
// tested before use.
const TRequetesEleveVlt* RequetesElevesStage(TBaseXiDor* ABase) {
  return ABase ? dynamic_cast<const TRequetesEleveVlt*>(ABase->RequetesEleve()) : nullptr;
}

// The year's first and last dates (0 without the year's parameters).
void DatesAnneeStage(TBaseXiDor* ABase, TDateTime& ADebut, TDateTime& AFin) {
  const TParametresAnnee* Annee = ABase ? ABase->Parametres<TParametresAnnee>() : nullptr;
  ADebut = Annee ? Annee->GetPremiereDate() : 0;
  AFin = Annee ? Annee->GetDerniereDate() : 0;
}

// Serves the message texts only: without the query object the name is empty and the check goes on.
String NomEleveStage(TBaseXiDor* ABase, Cardinal AEleve) {
  const TRequetesVisuEleve* Visu = ABase ? ABase->Requetes<TRequetesVisuEleve>() : nullptr;
  return Visu ? Visu->GetNomIndividu(AEleve, MNP_Nom_Prenom) : String();
}

}  // namespace

// All five references are required: one lost is enough to delete the internship.
std::span<const TCorrecteurReferenceDeclare> TVerificateurStage_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),      Supprime(u"NumeroSessionDeStage"), Supprime(u"NumeroOffreDeStage"),
      Supprime(u"NumeroEntreprise"), Supprime(u"NumeroSujetDeStage"),
  };
  return cCorrecteurs;
}

void TVerificateurStage::AjouterVerificateurs() {
  // This override replaces the inherited one, so the call must stay or whatever the base class
  // registers would be lost.
  TVerificateurStage_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurElevePresentRessourceSession>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceStageClasseEtGroupe>());
}

// ---------------------------------------------------------------------------------------------

void TVerificateurElevePresentRessourceSession::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                      TRef<IErreur>& AErreur) {
  // What an earlier test left is cleared before any return, since Corriger takes a nonzero
  // FNumeroClasseAAjouter as the class to link.
  AErreur = nullptr;
  FNumeroClasseAAjouter = 0;
  FNumeroSessionAModifier = 0;
  FChaineSession.clear();
  TypeStage S{};
  if (!XiObj()->LireArticle(ANumero, &S)) return;
  TBaseXiDor* Base = GetBaseXiDor();
  const TRequetesEleveVlt* Requetes = RequetesElevesStage(Base);
  const TXiRelationSessionDeStageRessource* Liens = Base ? Base->Table<TXiRelationSessionDeStageRessource>() : nullptr;
  TDateTime Debut, Fin;
  DatesAnneeStage(Base, Debut, Fin);
  if (Requetes && Liens) {
    TCardinalDynArray Ressources;
    // One match over the year ends the test without error. In a session linked to group 3 and
    // class 7, a student of class 7 only fails the group turn and passes on the class turn.
    for (const TypeGenreRessource Genre : {Groupe, Classe}) {
      Liens->GetListeRessourcesDeGenre(S.NumeroSessionDeStage, Genre, Ressources);
      for (const Cardinal R : Ressources)
        if (Requetes->EleveEstDansRessource(Genre, S.NumeroEleve, R, Debut, Fin)) return;
    }
  }
  FChaineEleve = NomEleveStage(Base, S.NumeroEleve);
  const TXiSessionDeStage* Sessions = Base ? Base->Table<TXiSessionDeStage>() : nullptr;
  TypeSessionDeStage Session{};
  // A session that cannot be read leaves FChaineSession empty, which touches the texts only; the
  // repair works from the session's number.
  if (Sessions && Sessions->LireArticle(S.NumeroSessionDeStage, Session)) FChaineSession = Session.Libelle;
  GenerationErreurStandard(Format(u"L'élève %s n'est présent dans aucune des ressources de la session %s du stage.",
                                  {FChaineEleve, FChaineSession}),
                           ANumero, AErreur);
  // Left for Corriger: the session to complete and the student's class, 0 standing for no class
  // found.
  FNumeroSessionAModifier = S.NumeroSessionDeStage;
  FNumeroClasseAAjouter = Requetes ? Requetes->GetClasseDeLEleve(S.NumeroEleve) : 0;
}

void TVerificateurElevePresentRessourceSession::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                        TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiClasse* Classes = Base ? Base->Table<TXiClasse>() : nullptr;
  TypeClasse Classe{};
  // With a class known and readable, the session is given a link to it and the internship is kept;
  // this branch returns, so the deletion below is never tried after a link, made or refused.
  if (FNumeroClasseAAjouter != 0 && Classes && Classes->LireArticle(FNumeroClasseAAjouter, Classe)) {
    Cardinal Cree = 0;
    const bool Fait = AppelGarde(&GetServiceRelationSessionDeStageRessource,
                                 [&](IServiceRelationSessionDeStageRessource& S) {
                                   // The qualifier is needed: the local variable Classe hides the
                                   // resource genre of the same name.
                                   S.Creer(FNumeroSessionAModifier, qv::Classe, FNumeroClasseAAjouter, Cree);
                                 });
    GenerationErreurStandard(Format(Fait ? u"La classe %s a été ajoutée à la session %s du stage."
                                         : u"La classe %s n'a pas été ajoutée à la session %s du stage.",
                                    {Classe.Nom, FChaineSession}),
                             ANumero, AErreur);
    // The internship is tested again after a link made; a refused link would be refused again.
    if (!Fait) AOptions.SetArret(true);
    return;
  }
  // The stop is asked before the deletion's result is known: after a success there is no
  // internship left to test, and a refusal is reported once.
  AOptions.SetArret(true);
  const bool Fait = AppelGarde(&GetServiceStage, [&](IServiceStage& S) { S.Supprimer(ANumero); });
  GenerationErreurStandard(Fait ? Format(u"Suppression du stage car l'élève %s n'a pas de classe.", {FChaineEleve})
                                : String(u"La suppresion du stage n'a pu être effectuée."),
                           ANumero, AErreur);
}

// ---------------------------------------------------------------------------------------------

void TVerificateurCoherenceStageClasseEtGroupe::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                      TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeStage S{};
  if (!XiObj()->LireArticle(ANumero, &S)) return;
  // Drops the set an earlier test left for this internship, so that ranges covered since then are
  // not withdrawn by the next Corriger.
  FDatesStageParStage.erase(ANumero);
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiDatesStage* Dates = Base ? Base->Table<TXiDatesStage>() : nullptr;
  const TXiRelationSessionDeStageRessource* Liens = Base ? Base->Table<TXiRelationSessionDeStageRessource>() : nullptr;
  const TRequetesEleveVlt* Requetes = RequetesElevesStage(Base);
  if (!Dates) return;
  TDateTime PremiereDate, DerniereDate;
  DatesAnneeStage(Base, PremiereDate, DerniereDate);
  // The session's links, read once for all the ranges.
  std::vector<TypeRelationSessionDeStageRessource> LiensSession;
  if (Liens)
    for (const Cardinal N : Liens->GetListeNumerosParSession(S.NumeroSessionDeStage)) {
      TypeRelationSessionDeStageRessource L{};
      if (Liens->LireArticle(N, L)) LiensSession.push_back(L);
    }
  for (const Cardinal N : Dates->GetListeNumerosParStage(ANumero)) {
    TypeDatesStage D{};
    if (!Dates->LireArticle(N, D)) continue;
    bool Couverte = false;
    // One link is enough to cover a range. With a year starting on 1 September, a range ending on
    // 31 August is covered whatever the student's groups, but only from inside this loop: a
    // session without links leaves even that range uncovered.
    for (const TypeRelationSessionDeStageRessource& L : LiensSession)
      if (D.DateFin < PremiereDate ||
          (Requetes && Requetes->EleveEstDansRessource(L.GenreRessource, S.NumeroEleve, L.NumeroRessource, D.DateDebut,
                                                       D.DateFin))) {
        Couverte = true;
        break;
      }
    // The index operator creates the internship's entry at its first uncovered range, so the
    // presence of the entry is what later tells that there is an error.
    if (!Couverte) FDatesStageParStage[ANumero].Ajouter(N);
  }
  if (FDatesStageParStage.contains(ANumero))
    GenerationErreurStandard(
        Format(u"Il n'y a pas de ressource liée à l'élève %s dans les dates du stage", {NomEleveStage(Base, S.NumeroEleve)}),
        ANumero, AErreur);
}

void TVerificateurCoherenceStageClasseEtGroupe::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                        TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto Entree = FDatesStageParStage.find(ANumero);
  if (Entree == FDatesStageParStage.end()) return;
  // The set is taken out of the map before the service is called and serves one repair only; a
  // second Corriger without a new test finds no entry and returns.
  const TypeEnsembleCardinal NonCouvertes = std::move(Entree->second);
  FDatesStageParStage.erase(Entree);
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiDatesStage* Dates = Base ? Base->Table<TXiDatesStage>() : nullptr;
  // The service is given the ranges to keep, not those to remove: with ranges 4, 5 and 6 of which
  // 5 is uncovered, 4 and 6 are sent; with all three uncovered the list is empty.
  TIntervalDatetimeDynArray Gardees;
  if (Dates)
    for (const Cardinal N : Dates->GetListeNumerosParStage(ANumero)) {
      TypeDatesStage D{};
      if (!NonCouvertes.Contient(N) && Dates->LireArticle(N, D))
        Gardees.push_back(TypeIntervalDatetime::Creer(D.DateDebut, D.DateFin));
    }
  // Not guarded: a refusal ends the run, the level it opened rolled back.
  const TRef<IServiceStage> Service = Base ? GetServiceStage(Base->Services()) : TRef<IServiceStage>();
  // A missing base ends here too, as it yields no service, so Base is known to be non-null below.
  if (!Service) throw Exception(u"Service des stages absent");
  TRef<ITransactionBase> Niveau = Base->DebuterTransaction(cModeTransactionNormal);
  try {
    Service->ModifierDates(ANumero, Gardees);
  } catch (...) {
    // The exchange empties Niveau before the level is cancelled, so the variable no longer holds
    // it when the exception goes on to the caller.
    std::exchange(Niveau, {})->Annuler();
    throw;
  }
  std::exchange(Niveau, {})->Valider();
  // Reached only once the level is validated, so a withdrawal that was rolled back is not reported
  // as done.
  GenerationErreurStandard(u"Suppression des dates du stage incohérentes", ANumero, AErreur);
  AOptions.SetArret(true);
}

QV_VERIFICATEUR_TABLE(TVerificateurStage, TXiStage)

}  // namespace qv
