/*
 * Creates, edits, copies and deletes class councils, each a record that ties a session to a
 * course; classes and teachers hang on the course as links, while convocations and
 * unavailabilities hang on the council itself. Course and link changes go through CoursDirect, the
 * dependent records through their own services found in the proxy list. Places are numbered from
 * the first open day of the session, a fixed number per day, so date changes become place shifts.
 * Composite changes mostly run inside DansTransaction, and the array methods apply a
 * single-council step through OperationTableau. A course has to exist before its council, and goes
 * after it on deletion.
 */
#include "school/services/teaching/ServiceConseilDeClasse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/base/DateHeure.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/FicheConseil.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceCoursConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteConseil.interface.h"
#include "school/services/core/NumerosParGenre.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/tables/assessment/Requetes_Conseils.h"
#include "school/tables/assessment/Requetes_EquipePedagogique.h"
#include "school/tables/assessment/Requetes_SessionsConseil.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "services/ResultatsServices.h"
#include "services/SerialisateursArticles.h"
#include "tables/ResultatBase.h"

namespace qv {

QV_RESOURCESTRING(SProblemeConstructionConseil, u"Problème de construction de conseil pour classe")

// The partial result of councils made class by class: its failures name classes.
class TResultatBaseCreationConseilsTableauPartielle : public TResultatOperationTableau {
  QV_CLASSE(TResultatBaseCreationConseilsTableauPartielle)
 public:
  using TResultatOperationTableau::TResultatOperationTableau;
  String GetMessage() override { return Texte(SProblemeConstructionConseil); }
};

QV_DEFINIR_CLASSE(TResultatBaseCreationConseilsTableauPartielle, TResultatOperationTableau)
QV_DEFINIR_CLASSE(TServiceConseilDeClasse, TServiceDorvan)

namespace {

// Written to Place together with the state APoser. It is not a position, so place arithmetic must
// first check the state with EstCoursPlace.
constexpr Cardinal cPlaceNonPlacee = 65535;

// Decides from the state alone and never looks at Place, so code that unplaces a course has to
// change both fields.
bool EstCoursPlace(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

// The numbers of an array, each once, in first order.
void AjouterUnique(TCardinalDynArray& AListe, Cardinal AValeur) {
  // A linear search keeps the order of first arrival, which a sorted set would lose; the lists
  // here hold the people or councils of one operation.
  if (std::find(AListe.begin(), AListe.end(), AValeur) == AListe.end()) AListe.push_back(AValeur);
}
bool ListeContient(const TCardinalDynArray& AListe, Cardinal AValeur) {
  return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

}  // namespace

TServiceConseilDeClasse::TServiceConseilDeClasse(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                 TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceConseilDeClasse)) {
  DeclarerMetaInfoClasse<TResultatBaseCreationConseilsTableauPartielle>();
  // The removed resource's table is the one of its kind.
  DeclarerNumerosParGenre<TypeGenreRessource>(AListeProxies, IServiceConseilDeClasse::IID, ABaseXiDor,
                                              {{u"EnleverRessourceDuGenre", u"ANumeroRessource"}}, u"AGenreRessource");
}

TRef<IServiceCours_DirectBasNiveau> TServiceConseilDeClasse::CoursDirect() const {
  // The service is looked up at each call and not kept in a field, so nothing here depends on the
  // order in which services are registered.
  return ServiceRecense<IServiceCours_DirectBasNiveau>(ListeProxies());
}

void TServiceConseilDeClasse::CreerSurModele(const TypeConseilDeClasse& AConseilDeClasse, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AConseilDeClasse);
}

void TServiceConseilDeClasse::Creer(Cardinal ANumeroSession, Cardinal ANumeroCours, Cardinal& ANumeroCree) {
  // Both references are checked before the record is made, so a council is not created on a
  // session or course that fails the check.
  VerifierReference<TXiSessionConseil>(BaseXi(), ANumeroSession, false);
  VerifierReference<TXiCours>(BaseXi(), ANumeroCours, false);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeConseilDeClasse& K) {
    K.NumeroSession = ANumeroSession;
    K.NumeroCours = ANumeroCours;
  });
}

// ---- Creation

Cardinal TServiceConseilDeClasse::CreerPourSession(Cardinal ASession) {
  // Builds the course first, because the council record stores its number, then the council, then
  // the unavailabilities, which need the council's number. It opens no transaction itself;
  // NouveauAvecClasses wraps it in one so that a failure halfway does not leave a course without a
  // council.
  TypeSessionConseil S;
  TableDeBase<TXiSessionConseil>(BaseXi())->LireArticleExistant(ASession, S);
  TXiCours* Cours = TableDeBase<TXiCours>(BaseXi());
  TypeCours C;
  Cours->InitialiserContenu(C);
  C.StatutCours = ConseilDeClasse;
  // The new course has no position yet: this value goes with the state APoser set below, and
  // EstCoursPlace answers false for it.
  C.Place = cPlaceNonPlacee;
  C.Duree = S.DureeParDefaut;
  C.Periode = SemaineAB;
  C.ChoixSemaine = TypeChoixSemaine{S1, S2};
  C.Etat = APoser;
  C.DomainePotentiel = DomaineAnneeComplete;
  C.DomaineCours = DomaineVide;
  C.DansDomaine = true;
  C.EstExtrait = false;
  C.DerniereModif = Now();
  C.IdentifiantCours = 0;
  const TXiCalendrier* Calendriers = TableDeBase<TXiCalendrier>(BaseXi());
  // Ranks start at 1 here. With an empty calendar table the course gets 0 instead of asking for a
  // rank that does not exist.
  C.NumeroCalendrier = Calendriers->NombreArticles() > 0 ? Calendriers->CalendrierDeRang(1) : 0;
  const Cardinal NumeroCours = CoursDirect()->DoCreerCours(C, false);
  // A creation that yields 0 is turned into an exception, so that no council is ever attached to
  // course 0.
  if (NumeroCours == 0) LeverModificationImpossible(FTable);
  Cardinal Conseil = 0;
  Creer(ASession, NumeroCours, Conseil);
  CreerIndisponibilitesInitiales(Conseil, ASession);
  return Conseil;
}

// One unavailability per free half-day of the session's open days.
void TServiceConseilDeClasse::CreerIndisponibilitesInitiales(Cardinal AConseil, Cardinal ASession) {
  TypeSessionConseil S;
  TableDeBase<TXiSessionConseil>(BaseXi())->LireArticleExistant(ASession, S);
  const TParametresGrille* Grille = BaseXiDor()->Parametres<TParametresGrille>();
  const TRequetesSessionsConseil* Requetes = BaseXiDor()->Requetes<TRequetesSessionsConseil>();
  // Without the grid parameters or the session requests the places cannot be computed; the council
  // is then kept with no initial unavailability and no error.
  if (!Grille || !Requetes) return;
  const TRef<IServiceIndisponibiliteConseil> Indispos = ServiceRecense<IServiceIndisponibiliteConseil>(ListeProxies());
  const auto Indisponible = [&](Integer ADebut, Integer AFin) {
    // The bounds are computed in signed integers. A negative or reversed range is dropped here,
    // before the casts, since a negative value cast to Cardinal would become a huge place.
    if (ADebut < 0 || AFin < ADebut) return;
    Cardinal N = 0;
    Indispos->Creer(AConseil, Cardinal(ADebut), Cardinal(AFin), N);
  };
  // P is the day's starting point in grid places, while J is the length of a session day in
  // session places. The two units differ, so they must not be compared or added directly.
  const Integer P = Integer(S.PlaceRelativeAKrT), J = Integer(S.DureeParJour);
  const Integer Hd = Integer(Grille->GetParametresGrille().DemiPensionDebut),
                Hf = Integer(Grille->GetParametresGrille().DemiPensionFin);
  // Lunch start, lunch end and day start converted to session places, with the session's own
  // number of places per sequence. Below, tests between P, Hd and Hf stay in grid places, and
  // those that involve J use Ld, Lf and Lp.
  const Integer Ld = Integer(Requetes->PlaceSessionDePlaceGrille(Cardinal(Hd), S.PlacesParSequence, 0));
  const Integer Lf = Integer(Requetes->PlaceSessionDePlaceGrille(Cardinal(Hf), S.PlacesParSequence, 0));
  const Integer Lp = Integer(Requetes->PlaceSessionDePlaceGrille(Cardinal(P), S.PlacesParSequence, 0));
  const TypeDemiJoursLibres& Libres = Grille->GetJoursLibres();
  Integer i = 0;
  // The time of day is cut off on both bounds, so the last day is included even when DateFin has
  // an earlier hour than DateDebut.
  for (double Jour = std::floor(S.DateDebut); Jour <= std::floor(S.DateFin); Jour += 1) {
    // A closed day is skipped without advancing i: session places are numbered over open days
    // only. With J = 8 and a closed day between two open ones, the second open day still starts at
    // place 8.
    if (!Grille->EstJourOuvre(Jour)) continue;
    const Integer r = Grille->IndiceJourOuvreDeDate(Jour);
    // The index comes from the date, and this range check keeps it inside the seven days read in
    // Libres.
    if (r >= 0 && r < 7) {
      // A free morning blocks the day up to the end of lunch, and is ignored if the session day
      // starts after it. With J = 8, Lp = 2, Lf = 6 and i = 1, the day reaches past lunch (10 is
      // not below 6), so places 8 to 11 are blocked. With J = 3 the day ends before Lf (5 < 6) and
      // is blocked whole, from 3 to 5.
      if (Libres[Matin][size_t(r)] && P < Hf) {
        if (J + Lp < Lf)
          Indisponible(J * i, (i + 1) * J - 1);
        else
          Indisponible(J * i, J * i + Lf - Lp - 1);
      }
      // A free afternoon blocks from the start of lunch to the end of the day, or the whole day if
      // it starts at or after Hd. With J = 8, Lp = 2, Ld = 4 and i = 1 that gives places 10 to 15.
      // When both halves are free the two ranges overlap over lunch, here on 10 and 11.
      if (Libres[ApresMidi][size_t(r)] && J + Lp > Ld) Indisponible(P >= Hd ? J * i : J * i + Ld - Lp, (i + 1) * J - 1);
    }
    // Counts open days, including those whose index fell outside the range check, so that J * i
    // stays the first place of the day.
    ++i;
  }
}

TRef<IResultat> TServiceConseilDeClasse::NouveauxParClasseTableau(
    Cardinal ANumeroSession, const TCardinalDynArray& ATableauClasses, const TCardinalDynArray& ATableauPeriodesCalendrier,
    Cardinal ANumeroSessionPourPresence, Boolean AAvecTouteLEquipe, Boolean AConserverCritereObligatoire,
    TCardinalDynArray& AConseilsCrees, TypeOptionOperationTableau AOption) {
  AConseilsCrees.clear();
  VerifierReference<TXiSessionConseil>(BaseXi(), ANumeroSession, false);
  // 0 is a meaningful value for this session: AjouterClassesAuConseil then takes the teachers from
  // the class's team and not from another council.
  VerifierReference<TXiSessionConseil>(BaseXi(), ANumeroSessionPourPresence);
  TCardinalDynArray Crees;
  const TRef<IEditionResultatOperationTableau> Partiel =
      ::qv::Creer<TResultatBaseCreationConseilsTableauPartielle>(true);
  // The destructor copies the list out on the way out of the method, also when OperationTableau
  // raises, so the caller still receives the numbers gathered so far. Crees is declared before
  // Rendre and is therefore still alive when that destructor runs.
  struct TRendreCrees {
    TCardinalDynArray& Crees;
    TCardinalDynArray& Sortie;
    ~TRendreCrees() { Sortie = Crees; }
  } Rendre{Crees, AConseilsCrees};
  const TXiClasse* Classes = TableDeBase<TXiClasse>(BaseXi());
  return OperationTableau(
      this, Partiel, TableDeBase<TXiClasse>(BaseXi()), ATableauClasses, AOption,
      [&](Cardinal AClasse) {
        // One council per class: each takes the colour of its class directly, where
        // NouveauAvecClasses has to look for a common one.
        const Cardinal K = CreerPourSession(ANumeroSession);
        TypeClasse C;
        Classes->LireArticleExistant(AClasse, C);
        ModifierCouleurConseil(K, Cardinal(C.Couleur));
        AjouterClassesAuConseil(K, {AClasse}, ATableauPeriodesCalendrier, ANumeroSessionPourPresence, AAvecTouteLEquipe,
                                AConserverCritereObligatoire);
        // Recorded last, so a class that fails in one of the steps above adds no number to the
        // list.
        Crees.push_back(K);
      },
      false);
}

void TServiceConseilDeClasse::NouveauAvecClasses(Cardinal ANumeroSession, const TCardinalDynArray& ATableauClasses,
                                                 const TCardinalDynArray& ATableauPeriodesCalendrier,
                                                 Cardinal ANumeroSessionPourPresence, Boolean AAvecTouteLEquipe,
                                                 Boolean AConserverCritereObligatoire, Cardinal& AConseilCree) {
  VerifierReference<TXiSessionConseil>(BaseXi(), ANumeroSession, false);
  VerifierReference<TXiSessionConseil>(BaseXi(), ANumeroSessionPourPresence);
  // The output stays 0 until the transaction has ended; K carries the number meanwhile, so a
  // caller never gets the number of a council whose creation raised.
  AConseilCree = 0;
  Cardinal K = 0;
  DansTransaction(this, [&] {
    K = CreerPourSession(ANumeroSession);
    // The classes' common colour; the default when they differ, when one is missing or none given.
    const TXiClasse* Classes = TableDeBase<TXiClasse>(BaseXi());
    // Starts from the default and is replaced only if the loop ends with Commune still true.
    // Colours 5, 5, 7 clear the flag at the third class and keep the default; 5, 5, 5 give 5.
    Cardinal Couleur = cCouleurConseilClassesDiverses;
    bool Commune = !ATableauClasses.empty();
    TypeClasse C;
    for (size_t i = 0; Commune && i < ATableauClasses.size(); ++i) {
      TypeClasse Autre;
      if (!Classes->LireArticle(ATableauClasses[i], Autre)) Commune = false;
      else if (i == 0) C = Autre;
      else if (Autre.Couleur != C.Couleur) Commune = false;
    }
    if (Commune) Couleur = Cardinal(C.Couleur);
    ModifierCouleurConseil(K, Couleur);
    // Runs after the council exists and inside the same transaction, because it reads back the
    // council record to find its session and course.
    AjouterClassesAuConseil(K, ATableauClasses, ATableauPeriodesCalendrier, ANumeroSessionPourPresence,
                            AAvecTouteLEquipe, AConserverCritereObligatoire);
  });
  AConseilCree = K;
}

void TServiceConseilDeClasse::AjouterClasses(Cardinal ANumeroConseilDeClasse, const TCardinalDynArray& ATableauClasses,
                                             const TCardinalDynArray& ATableauPeriodesCalendrier,
                                             Cardinal ANumeroSessionPourPresence, Boolean AAvecTouteLEquipe,
                                             Boolean AConserverCritereObligatoire) {
  // Checked here because AjouterClassesAuConseil does not ask whether the council may be modified;
  // the two creation methods call it on a council they have just made.
  VerifierArticleModifiable(FTable, ANumeroConseilDeClasse);
  AjouterClassesAuConseil(ANumeroConseilDeClasse, ATableauClasses, ATableauPeriodesCalendrier,
                          ANumeroSessionPourPresence, AAvecTouteLEquipe, AConserverCritereObligatoire);
}

void TServiceConseilDeClasse::LierRessource(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource,
                                            bool AObligatoire) {
  // The link covers the whole year and its obligatory flag comes from the caller. It does not look
  // for an existing link, so callers that must avoid a second one, such as Lier below, test first.
  TXiRelationCoursRessource* Liens = TableDeBase<TXiRelationCoursRessource>(BaseXi());
  TypeRelationCoursRessource R;
  Liens->InitialiserContenu(R);
  R.NumeroCours = ACours;
  R.NumeroRessource = ARessource;
  R.GenreRessource = AGenre;
  R.RessourceObligatoire = AObligatoire;
  R.DomaineRelation = DomaineAnneeComplete;
  // A link number of 0 means that nothing was created; raising stops the caller from going on as
  // if the resource were in the course.
  if (CoursDirect()->DoCreerRelationCoursRessource(R) == 0) LeverModificationImpossible(Liens);
}

// Links each class, convokes its delegates and sorts teachers into three lists: O must attend, N
// need not, E follows the session's setting. Teachers are linked only after the last class,
// because one teacher may come from several classes with different obligations. Teacher 12,
// optional through class A but main teacher of class B, lands in both N and O and gets one
// obligatory link.
void TServiceConseilDeClasse::AjouterClassesAuConseil(Cardinal AConseil, const TCardinalDynArray& AClasses,
                                                      const TCardinalDynArray& APeriodesCalendrier,
                                                      Cardinal ASessionPresence, Boolean AAvecTouteLEquipe,
                                                      Boolean AConserverCritereObligatoire) {
  VerifierReference<TXiSessionConseil>(BaseXi(), ASessionPresence);
  TBaseXi* Base = BaseXi();
  TypeConseilDeClasse K;
  FTable->LireArticleExistant(AConseil, K);
  TypeSessionConseil Session;
  TableDeBase<TXiSessionConseil>(Base)->LireArticleExistant(K.NumeroSession, Session);
  const TXiClasse* Classes = TableDeBase<TXiClasse>(Base);
  const TXiEleve* Eleves = TableDeBase<TXiEleve>(Base);
  const TXiRelationRessourceEleve* Membres = TableDeBase<TXiRelationRessourceEleve>(Base);
  const TXiConvocationConseil* Convocations = TableDeBase<TXiConvocationConseil>(Base);
  const TXiRelationCoursRessource* Liens = TableDeBase<TXiRelationCoursRessource>(Base);
  const TRequetesConseils* RequetesConseils = BaseXiDor()->Requetes<TRequetesConseils>();
  const TRequetesEquipePedagogique* Equipes = BaseXiDor()->Requetes<TRequetesEquipePedagogique>();
  const auto Equipe = [&](Cardinal AClasse, TypeDomaine ADomaine) {
    return Equipes ? Equipes->EquipePedagogique(TypeGenreRessource::Classe, AClasse, ADomaine, false, false, false, false, nullptr)
                   : TCardinalDynArray{};
  };
  // Classes of the presence session, needed only to tell whether a class was present there. The
  // list stays empty when the whole team is asked for or no presence session is given.
  TCardinalDynArray PC;
  if (!AAvecTouteLEquipe && ASessionPresence != 0 && RequetesConseils)
    PC = RequetesConseils->ListeClassesDeSession(ASessionPresence);
  // Used only for a class whose teachers come from the team without a presence session; the
  // whole-team case uses the full year.
  const TypeDomaine Periodes = TableDeBase<TXiPeriodeCalendrier>(Base)->DomaineDePeriodes(APeriodesCalendrier);
  TCardinalDynArray O, N, E;
  for (const Cardinal C : AClasses) {
    TypeClasse Classe_;
    Classes->LireArticleExistant(C, Classe_);
    LierRessource(K.NumeroCours, TypeGenreRessource::Classe, C, true);
    for (const Cardinal M : Membres->NumerosRelationsDeRessource(C, TypeGenreRessource::Classe)) {
      TypeRelationRessourceEleve Membre;
      // A membership that can no longer be read is skipped, as is a missing student below, so one
      // stale record does not stop the whole addition.
      if (!Membres->LireArticle(M, Membre)) continue;
      const Cardinal Eleve = Membre.NumeroEleve;
      TypeEleve X;
      if (!Eleves->LireArticle(Eleve, X) || !X.EstDelegue) continue;
      // A delegate already convoked to this council as a student is left alone, for instance one
      // who is a member of two of the added classes.
      if (Convocations->GetNumeroConvocation(GCC_Eleve, Eleve, AConseil) != 0) continue;
      Cardinal Convocation = 0;
      ServiceRecense<IServiceConvocationConseil>(ListeProxies())->Creer(AConseil, GCC_Eleve, Eleve, Convocation);
    }
    // Picks the source of the teachers. The full-year team serves when asked for, or when the
    // presence session has classes but not this one. Otherwise a presence session supplies the
    // teachers of its council for this class, and with no presence session the team over the
    // chosen periods is used. If PC is empty although a presence session is given, the second
    // branch runs and may find no council, leaving just the main teachers.
    if (AAvecTouteLEquipe || (!PC.empty() && !ListeContient(PC, C))) {
      for (const Cardinal T : Equipe(C, DomaineAnneeComplete)) AjouterUnique(E, T);
    } else if (ASessionPresence != 0) {
      Cardinal Presence = 0;
      // The first council of the presence session that contains the class is taken, and the search
      // stops there.
      for (const Cardinal Autre : FTable->GetListeConseilsDeSession(ASessionPresence))
        if (RequetesConseils && ListeContient(RequetesConseils->ListeClassesDuConseil(Autre), C)) {
          Presence = Autre;
          break;
        }
      TypeConseilDeClasse KP;
      if (Presence != 0 && FTable->LireArticle(Presence, KP)) {
        for (const Cardinal T : Liens->RessourcesDeGenreDeCours(KP.NumeroCours, Professeur)) {
          const TCardinalDynArray L = Liens->NumerosRelationsDeCoursEtRessource(KP.NumeroCours, Professeur, T);
          // To keep the obligation, the teacher's first link in the presence council decides
          // between O and N. Otherwise he goes to E, where the target session's setting applies.
          if (AConserverCritereObligatoire && !L.empty())
            AjouterUnique(Liens->Relation(L.front()).RessourceObligatoire ? O : N, T);
          else
            AjouterUnique(E, T);
        }
      }
    } else {
      for (const Cardinal T : Equipe(C, Periodes)) AjouterUnique(E, T);
    }
    // Main teachers go to O whatever the source above, even if they are not in the team; 0 means
    // that the class has none in that position.
    if (Classe_.NumeroProfPrincipal != 0) AjouterUnique(O, Classe_.NumeroProfPrincipal);
    if (Classe_.NumeroProfPrincipal2 != 0) AjouterUnique(O, Classe_.NumeroProfPrincipal2);
  }
  // A teacher already in the course keeps his one link. One who must attend (a main teacher, or
  // obligatory in the presence council) has that link made obligatory; the others keep theirs as
  // they are.
  const auto Lier = [&](Cardinal T, bool AObligatoire, bool ARendreObligatoireSiLie) {
    // The links are read again for each teacher, so those made earlier in this call count as
    // existing ones.
    const TCardinalDynArray Existants = Liens->NumerosRelationsDeCoursEtRessource(K.NumeroCours, Professeur, T);
    if (Existants.empty()) {
      LierRessource(K.NumeroCours, Professeur, T, AObligatoire);
      return;
    }
    if (!ARendreObligatoireSiLie) return;
    for (const Cardinal L : Existants) {
      TypeRelationCoursRessource R = Liens->Relation(L);
      if (R.RessourceObligatoire) continue;
      R.RessourceObligatoire = true;
      CoursDirect()->DoModifierRelationCoursRessource(L, R);
    }
  };
  // The order sets the precedence: O wins over N, and N over E. A teacher found in several lists
  // is handled once, with the strongest known obligation, and the session's default never
  // overrides an explicit choice.
  for (const Cardinal T : O) Lier(T, true, true);
  for (const Cardinal T : N)
    if (!ListeContient(O, T)) Lier(T, false, false);
  for (const Cardinal T : E)
    if (!ListeContient(O, T) && !ListeContient(N, T)) Lier(T, Session.ProfsObligatoiresSurAjoutConseil, false);
}

void TServiceConseilDeClasse::ModifierClotureNotes(Cardinal ANumeroConseilDeClasse, TDateTime AClotureNotes) {
  ModifierArticleExistant(FTable, ANumeroConseilDeClasse, [&](TypeConseilDeClasse& K) { K.ClotureNotes = AClotureNotes; });
}

void TServiceConseilDeClasse::ModifierCouleurConseil(Cardinal ANumeroConseilDeClasse, Cardinal ACouleurConseil) {
  ModifierArticleExistant(FTable, ANumeroConseilDeClasse,
                          [&](TypeConseilDeClasse& K) { K.CouleurConseil = ACouleurConseil; });
}

// ---- Places, dates and the school year

void TServiceConseilDeClasse::Depositionner(Cardinal ACours) {
  // Handed to the council course service, so the callers here do not set the state and place
  // themselves.
  ServiceRecense<IServiceCoursConseilDeClasse>(ListeProxies())->Depositionner(ACours);
}

TRef<IServiceIndisponibiliteConseil> TServiceConseilDeClasse::IndisposConseil() const {
  return ServiceRecense<IServiceIndisponibiliteConseil>(ListeProxies());
}

// Renumbers places after the session's bounds move. Places count from the first day, so a start
// moved by n days shifts them by n times DureeParJour. The new dates are compared with those
// stored in the session, so this has to run before the session record takes them. With 10 places
// per day and a start 2 days later, a course at place 35 moves to 15, while one at 12 would reach
// -8 and is unplaced.
void TServiceConseilDeClasse::TraiterSurModificationPlageDates(Cardinal ANumeroConseilDeClasse, TDateTime ADateDebut,
                                                               TDateTime ADateFin, Integer AOffSetDateDebut,
                                                               Integer AOffSetDateFin) {
  TypeConseilDeClasse K;
  FTable->LireArticleExistant(ANumeroConseilDeClasse, K);
  TypeSessionConseil S;
  TableDeBase<TXiSessionConseil>(BaseXi())->LireArticleExistant(K.NumeroSession, S);
  TypeCours C;
  TableDeBase<TXiCours>(BaseXi())->LireArticleExistant(K.NumeroCours, C);
  DansTransaction(this, [&] {
    // Signed 64-bit values let the shifts go below 0 and be tested; in Cardinal the subtraction
    // would wrap.
    const int64_t D = S.DureeParJour, N = S.PlacesDansSession;
    const int64_t Decalage = int64_t(AOffSetDateDebut) * D;
    // An unplaced course must not be shifted: its 65535 would turn into an ordinary-looking place.
    if (EstCoursPlace(C) && AOffSetDateDebut != 0) {
      // A place the shift would bring below 0 is unplaced, never wrapped.
      if (int64_t(C.Place) - Decalage < 0) {
        // Whatever its state, locked included: it has no place left in the session.
        ServiceRecense<IServiceCoursConseilDeClasse>(ListeProxies())
            ->ModifieEtatPlaceEtDuree(K.NumeroCours, APoser, cPlaceNonPlacee, C.Duree);
      } else {
        C.Place = Cardinal(int64_t(C.Place) - Decalage);
        CoursDirect()->DoModifierCours(K.NumeroCours, C);
      }
    }
    // Clamps the start at 0 and ignores an empty range, so a shortening larger than the session
    // itself removes everything instead of passing a negative place.
    const auto Enlever = [&](int64_t ADebut, int64_t AFin) {
      ADebut = std::max<int64_t>(ADebut, 0);
      if (AFin >= ADebut) IndisposConseil()->EnleverAuConseil(ANumeroConseilDeClasse, Cardinal(ADebut), Cardinal(AFin));
    };
    // A later start drops the first days: 2 days of 10 places remove places 0 to 19. If the new
    // start lies after the stored end, old and new sessions share no day and the whole range goes.
    if (AOffSetDateDebut > 0) {
      if (ADateDebut > S.DateFin) Enlever(0, N - 1);
      else Enlever(0, Decalage - 1);
    }
    // An earlier end drops the last days: with N = 50, D = 10 and an offset of -2, places 30 to 49
    // go. This must come before the shift below, since N and these bounds are in the old
    // numbering.
    if (AOffSetDateFin < 0) {
      if (ADateFin < S.DateDebut) Enlever(0, N - 1);
      else Enlever(N - int64_t(std::abs(AOffSetDateFin)) * D, N - 1);
    }
    // What remains moves by the same amount as the course, and a negative offset moves it up. With
    // a shift of 20, a range 25 to 29 becomes 5 to 9. One that ends below 0 is deleted, and one
    // that straddles 0 is cut to start there.
    if (AOffSetDateDebut != 0) {
      const TXiIndisponibiliteConseil* Indispos = TableDeBase<TXiIndisponibiliteConseil>(BaseXi());
      const TRef<IServiceIndisponibiliteConseil> Service = IndisposConseil();
      for (const Cardinal I : Indispos->GetListeIndisponibilitesDeConseil(ANumeroConseilDeClasse)) {
        TypeIndisponibiliteConseil U;
        Indispos->LireArticleExistant(I, U);
        const int64_t Debut = int64_t(U.PlaceDebut) - Decalage, Fin = int64_t(U.PlaceFin) - Decalage;
        if (Fin < 0)
          Service->Supprimer(I);
        else
          Service->ModifierPlaces(I, Cardinal(std::max<int64_t>(Debut, 0)), Cardinal(Fin));
      }
    }
  });
}

// Fits the council to a session of APlacesDansSession places without shifting anything: whatever
// lies past the end is unplaced, deleted or trimmed. Both the single and the array entry points
// come here.
void TServiceConseilDeClasse::ModifierChangementAnnee(Cardinal AConseil, Boolean ADepositionner,
                                                      Cardinal APlacesDansSession) {
  TypeConseilDeClasse K;
  FTable->LireArticleExistant(AConseil, K);
  TypeCours C;
  TableDeBase<TXiCours>(BaseXi())->LireArticleExistant(K.NumeroCours, C);
  DansTransaction(this, [&] {
    // The end is exclusive: with 100 places, a course at 90 lasting 10 fits, while one at 95
    // lasting 10 reaches 105 and is unplaced. The state is tested first, so the 65535 of an
    // unplaced course does not count as an overflow.
    if (ADepositionner || (EstCoursPlace(C) && C.Place + C.Duree > APlacesDansSession)) Depositionner(K.NumeroCours);
    const TXiIndisponibiliteConseil* Indispos = TableDeBase<TXiIndisponibiliteConseil>(BaseXi());
    const TRef<IServiceIndisponibiliteConseil> Service = IndisposConseil();
    for (const Cardinal I : Indispos->GetListeIndisponibilitesDeConseil(AConseil)) {
      TypeIndisponibiliteConseil U;
      // Tolerates a number that is gone: EnleverAuConseil below works on a range of the council
      // and not on this one record, so it may touch others in the list.
      if (!Indispos->LireArticle(I, U)) continue;
      // Valid places run from 0 to APlacesDansSession - 1. With 100 places, a range starting at
      // 100 is deleted, and one from 90 to 110 loses 100 to 110.
      if (U.PlaceDebut >= APlacesDansSession)
        Service->Supprimer(I);
      else if (U.PlaceFin >= APlacesDansSession)
        Service->EnleverAuConseil(AConseil, APlacesDansSession, U.PlaceFin);
    }
  });
}

void TServiceConseilDeClasse::TraiterSurChangementAnneeScolaire(Cardinal ANumeroConseilDeClasse, Boolean ADepositionner,
                                                                Cardinal APlacesDansSession) {
  ModifierChangementAnnee(ANumeroConseilDeClasse, ADepositionner, APlacesDansSession);
}

// The same dates and offsets go to each council, which reads its own session for the comparison,
// so the list only makes sense for councils whose sessions move alike.
TRef<IResultat> TServiceConseilDeClasse::TraiterTableauSurModificationPlageDates(
    const TCardinalDynArray& ATableauConseilsDeClasse, TDateTime ADateDebut, TDateTime ADateFin, Integer AOffSetDateDebut,
    Integer AOffSetDateFin, TypeOptionOperationTableau AOption) {
  return OperationTableau(
      this, FTable, TGenreOperationTableau::Modification, ATableauConseilsDeClasse, AOption,
      [&](Cardinal K) { TraiterSurModificationPlageDates(K, ADateDebut, ADateFin, AOffSetDateDebut, AOffSetDateFin); },
      false);
}

TRef<IResultat> TServiceConseilDeClasse::TraiterTableauSurChangementAnneeScolaire(
    const TCardinalDynArray& ATableauConseilsDeClasse, Boolean ADepositionner, Cardinal APlacesDansSession,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(
      this, FTable, TGenreOperationTableau::Modification, ATableauConseilsDeClasse, AOption,
      [&](Cardinal K) { ModifierChangementAnnee(K, ADepositionner, APlacesDansSession); }, false);
}

// ---- Participants

void TServiceConseilDeClasse::EnleverRessourceDuGenre(Cardinal ANumeroConseilDeClasse, Cardinal ANumeroRessource,
                                                      TypeGenreRessource AGenreRessource) {
  // The kind's numeric value is the index into the list of tables. A kind beyond the list, or with
  // no table, is refused here, before the resource number is checked against that table.
  const std::vector<TXiClientServeur_*>* Tables = BaseXi()->AssocGenre().Tables(InfoType<TypeGenreRessource>());
  const size_t G = size_t(AGenreRessource);
  if (!Tables || G >= Tables->size() || !(*Tables)[G]) LeverModificationImpossible(FTable);
  TXi_::VerifierArticle((*Tables)[G], ANumeroRessource, false);
  TypeConseilDeClasse K;
  FTable->LireArticleExistant(ANumeroConseilDeClasse, K);
  DansTransaction(this, [&] {
    const TXiRelationCoursRessource* Liens = TableDeBase<TXiRelationCoursRessource>(BaseXi());
    // Removes each link the resource has with the course. A resource that is not in the council
    // gives an empty list, and the call ends without an error.
    for (const Cardinal L : Liens->NumerosRelationsDeCoursEtRessource(K.NumeroCours, AGenreRessource, ANumeroRessource))
      CoursDirect()->DoSupprimerRelationCoursRessource(L);
  });
}

// Copies the course, its links, the council and its convocations into the target session, with the
// unavailabilities on request. The new course comes first, because the copied links and the new
// council store its number; the council comes before the records that store the council's number.
void TServiceConseilDeClasse::DupliquerDansSession(Cardinal ANumeroConseilDeClasse, Cardinal ANoSessionCible,
                                                   Boolean ADepositionnerConseils, Boolean ADupliquerIndispos,
                                                   Cardinal& ANoConseilCree) {
  ANoConseilCree = 0;
  TXi_::VerifierArticle(FTable, ANumeroConseilDeClasse, false);
  VerifierReference<TXiSessionConseil>(BaseXi(), ANoSessionCible, false);
  TBaseXi* Base = BaseXi();
  const TXiSessionConseil* Sessions = TableDeBase<TXiSessionConseil>(Base);
  TypeConseilDeClasse K;
  FTable->LireArticleExistant(ANumeroConseilDeClasse, K);
  TypeSessionConseil Cible, Source;
  Sessions->LireArticleExistant(ANoSessionCible, Cible);
  Sessions->LireArticleExistant(K.NumeroSession, Source);
  TypeCours C;
  TableDeBase<TXiCours>(Base)->LireArticleExistant(K.NumeroCours, C);
  Cardinal Nouveau = 0;
  DansTransaction(this, [&] {
    // Rescales the length from one session's places per sequence to the other's, multiplying first
    // to lose less in the integer division. 4 places at 2 per sequence become 6 at 3 per sequence;
    // 1 place at 4 becomes 0 at 2, which falls back on the target's default. A source with 0 per
    // sequence takes that default too, avoiding a division by zero.
    Cardinal Duree = Source.PlacesParSequence != 0 ? C.Duree * Cible.PlacesParSequence / Source.PlacesParSequence : 0;
    if (Duree == 0) Duree = Cible.DureeParDefaut;
    // Applied last, so the default length is also held within one day of the target session.
    if (Duree > Cible.DureeParJour) Duree = Cible.DureeParJour;
    TypeCours Copie = C;
    Copie.Duree = Duree;
    bool Deplace = ADepositionnerConseils;
    if (!Deplace && EstCoursPlace(C)) {
      const TParametresGrille* Grille = BaseXiDor()->Parametres<TParametresGrille>();
      // With no places per day the division below is impossible, and without the grid the day
      // cannot be checked; the copy is then unplaced.
      if (Cible.DureeParJour == 0 || !Grille) {
        Deplace = true;
      } else {
        // The quotient is the number of open days after the start: place 25 with 10 places per day
        // gives 2, the third open day. The copy keeps its place only if that day is open and not a
        // holiday.
        const TDateTime Jour = Grille->AjouterJoursOuvres(Cible.DateDebut, Integer(C.Place / Cible.DureeParJour));
        Deplace = !Grille->EstJourOuvre(Jour) || TableDeBase<TXiJourFerie>(Base)->EstFerie(Jour);
      }
    }
    if (Deplace) {
      Copie.Place = cPlaceNonPlacee;
      Copie.Etat = APoser;
    }
    Copie.IdentifiantCours = 0;
    const Cardinal NouveauCours = CoursDirect()->DoCreerCours(Copie, false);
    if (NouveauCours == 0) LeverModificationImpossible(FTable);
    const TXiRelationCoursRessource* Liens = TableDeBase<TXiRelationCoursRessource>(Base);
    const TXiClasse* Classes = TableDeBase<TXiClasse>(Base);
    // Read once from the source course, since the check below needs the classes while the links
    // are still being copied.
    const TCardinalDynArray ClassesSource = Liens->RessourcesDeGenreDeCours(K.NumeroCours, TypeGenreRessource::Classe);
    for (const Cardinal L : Liens->NumerosRelationsDeCours(K.NumeroCours)) {
      TypeRelationCoursRessource R = Liens->Relation(L);
      R.NumeroCours = NouveauCours;
      // A teacher who is a main teacher of one of the classes becomes obligatory in the copy even
      // if the source link was not; other links keep their flag.
      if (R.GenreRessource == Professeur)
        for (const Cardinal X : ClassesSource)
          if (Classes->EstProfPrincipal(X, R.NumeroRessource, 0)) R.RessourceObligatoire = true;
      if (CoursDirect()->DoCreerRelationCoursRessource(R) == 0) LeverModificationImpossible(FTable);
    }
    // Starts from the initial contents, not from K: only session, course and colour are set, so
    // other fields, such as the closing date for marks, are not carried over.
    TypeConseilDeClasse Modele;
    FTable->InitialiserContenu(Modele);
    Modele.NumeroSession = ANoSessionCible;
    Modele.NumeroCours = NouveauCours;
    Modele.CouleurConseil = K.CouleurConseil;
    CreerSurModele(Modele, Nouveau);
    if (ADupliquerIndispos) {
      const TXiIndisponibiliteConseil* Indispos = TableDeBase<TXiIndisponibiliteConseil>(Base);
      const TRef<IServiceIndisponibiliteConseil> Service = IndisposConseil();
      for (const Cardinal I : Indispos->GetListeIndisponibilitesDeConseil(ANumeroConseilDeClasse)) {
        TypeIndisponibiliteConseil U;
        Indispos->LireArticleExistant(I, U);
        U.Ident = 0;
        // The copy must point to the new council; left as it was, the record would describe the
        // source council again.
        U.NumeroConseil = Nouveau;
        Cardinal Cree = 0;
        Service->CreerSurModele(U, Cree);
      }
    }
    // Convocations are copied whatever ADupliquerIndispos says.
    const TXiConvocationConseil* Convocations = TableDeBase<TXiConvocationConseil>(Base);
    const TRef<IServiceConvocationConseil> ServiceConvocations = ServiceRecense<IServiceConvocationConseil>(ListeProxies());
    for (const Cardinal V : Convocations->GetListeConvocationsDeConseil(ANumeroConseilDeClasse)) {
      TypeConvocationConseil X;
      Convocations->LireArticleExistant(V, X);
      X.NumeroConseil = Nouveau;
      Cardinal Cree = 0;
      ServiceConvocations->CreerSurModele(X, Cree);
    }
  });
  // Set after the transaction, so the output keeps the 0 given at the start if a step raises.
  ANoConseilCree = Nouveau;
}

// Runs an operation on each pair of person and council through the one-dimensional
// OperationTableau. The council list is repeated once per person, and a counter recovers the
// person: with councils 7, 8, 9 and two people, the call at index 4 gets council 8 and person 4 /
// 3 = 1, the second. This relies on one call per element, in order. An empty council list gives no
// elements, so the division by its size is not reached.
TRef<IResultat> TServiceConseilDeClasse::ParPersonneEtConseil(
    const TCardinalDynArray& APersonnes, const TCardinalDynArray& AConseils, TypeOptionOperationTableau AOption,
    const std::function<void(Cardinal, Cardinal)>& AOperation) {
  TCardinalDynArray Elements;
  for (size_t p = 0; p < APersonnes.size(); ++p) Elements.insert(Elements.end(), AConseils.begin(), AConseils.end());
  size_t Indice = 0;
  return OperationTableau(
      this, FTable, TGenreOperationTableau::Modification, Elements, AOption,
      [&](Cardinal AConseil) { AOperation(APersonnes[Indice++ / AConseils.size()], AConseil); }, false);
}

// Returns true only when the council was unplaced. False covers both a plain change and a request
// that was dropped, so it says nothing about whether the obligation was written.
bool TServiceConseilDeClasse::ObligationProfesseur(Cardinal AProfesseur, Cardinal AConseil, bool AObligatoire,
                                                   TypeDiagnosticsConseil AContraintes, bool ADepositionner,
                                                   bool AVerifierPresence) {
  VerifierReference<TXiProfesseur>(BaseXi(), AProfesseur, false);
  TypeConseilDeClasse K;
  FTable->LireArticleExistant(AConseil, K);
  const TXiRelationCoursRessource* Liens = TableDeBase<TXiRelationCoursRessource>(BaseXi());
  const TCardinalDynArray LiensProf = Liens->NumerosRelationsDeCoursEtRessource(K.NumeroCours, Professeur, AProfesseur);
  // With the presence check on, a teacher who has no link to the course is passed over without an
  // error.
  if (AVerifierPresence && LiensProf.empty()) return false;
  const TRequetesConseils* Requetes = BaseXiDor()->Requetes<TRequetesConseils>();
  // A main teacher stays obligatory.
  if (!AObligatoire && Requetes && Requetes->EstProfPrincipalDuConseil(AProfesseur, AConseil)) return false;
  bool Deplace = false;
  // Constraints are diagnosed only when the teacher becomes obligatory. If there is a conflict,
  // the council is unplaced when allowed; otherwise the links stay untouched. Unplacing comes
  // before the links are changed.
  if (AObligatoire &&
      !DiagnosticRessourceAuConseil(this, Professeur, AProfesseur, AContraintes, AConseil, true).EstVide()) {
    if (!ADepositionner) return false;
    Depositionner(K.NumeroCours);
    Deplace = true;
  }
  for (const Cardinal L : LiensProf) {
    TypeRelationCoursRessource R = Liens->Relation(L);
    // Links that already have the wanted value are not written again.
    if (bool(R.RessourceObligatoire) == AObligatoire) continue;
    R.RessourceObligatoire = AObligatoire;
    CoursDirect()->DoModifierRelationCoursRessource(L, R);
  }
  return Deplace;
}

TRef<IResultat> TServiceConseilDeClasse::SetObligatoireTableauPersonnelsDansTableau(
    const TCardinalDynArray& ATableauPersonnels, const TCardinalDynArray& ATableauConseilsDeClasse, Boolean AObligatoire,
    TypeDiagnosticsConseil AContraintesAPrendreEnCompte, Boolean ADepositionnerConseil,
    TCardinalDynArray& AConseilsDepositionnes, TypeOptionOperationTableau AOption) {
  AConseilsDepositionnes.clear();
  // Collected apart and handed over after the operation returns: if it raises, the caller sees an
  // empty list, unlike the creation by array, which returns its partial list.
  TCardinalDynArray Deplaces;
  const TXiConvocationConseil* Convocations = TableDeBase<TXiConvocationConseil>(BaseXi());
  TRef<IResultat> Resultat = ParPersonneEtConseil(
      ATableauPersonnels, ATableauConseilsDeClasse, AOption, [&](Cardinal P, Cardinal AConseil) {
        VerifierReference<TXiPersonnel>(BaseXi(), P, false);
        TypeConseilDeClasse K;
        FTable->LireArticleExistant(AConseil, K);
        const Cardinal President = Convocations->GetNumeroConvocation(GCC_President, P, AConseil);
        const Cardinal Autre = Convocations->GetNumeroConvocation(GCC_AutrePersonnel, P, AConseil);
        // Someone convoked in neither role is passed over. If both convocations exist, the
        // president's one is the one examined and changed.
        if (President == 0 && Autre == 0) return;
        const TypeGenreConvocationConseil Genre = President != 0 ? GCC_President : GCC_AutrePersonnel;
        // A president stays obligatory.
        if (!AObligatoire && Genre == GCC_President) return;
        bool Deplace = false;
        if (AObligatoire &&
            !DiagnosticConvoqueAuConseil(BaseXi(), Genre, P, AContraintesAPrendreEnCompte, AConseil).EstVide()) {
          if (!ADepositionnerConseil) return;
          // A failed unplacing does not stop the change: the obligation is still written below,
          // but the council is not reported as unplaced.
          try {
            Depositionner(K.NumeroCours);
            Deplace = true;
          } catch (const Exception&) {
          }
        }
        ServiceRecense<IServiceConvocationConseil>(ListeProxies())
            ->ModifierEstObligatoire(President != 0 ? President : Autre, AObligatoire);
        if (Deplace) Deplaces.push_back(AConseil);
      });
  AConseilsDepositionnes = Deplaces;
  return Resultat;
}

TRef<IResultat> TServiceConseilDeClasse::SetObligatoireTableauProfsDansTableau(
    const TCardinalDynArray& ATableauProfesseurs, const TCardinalDynArray& ATableauConseils, Boolean AObligatoire,
    TypeDiagnosticsConseil AContraintesAPrendreEnCompte, Boolean ADepositionnerConseil,
    TCardinalDynArray& AConseilsDepositionnes, TypeOptionOperationTableau AOption) {
  AConseilsDepositionnes.clear();
  TCardinalDynArray Deplaces;
  TRef<IResultat> Resultat =
      ParPersonneEtConseil(ATableauProfesseurs, ATableauConseils, AOption, [&](Cardinal T, Cardinal AConseil) {
        // The same council comes up once for each teacher in the list, so it is added to the
        // unplaced ones without duplicates. The last argument skips teachers who are not in the
        // council.
        if (ObligationProfesseur(T, AConseil, AObligatoire, AContraintesAPrendreEnCompte, ADepositionnerConseil, true))
          AjouterUnique(Deplaces, AConseil);
      });
  AConseilsDepositionnes = Deplaces;
  return Resultat;
}

TRef<IResultat> TServiceConseilDeClasse::RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau(
    const TCardinalDynArray& ATableauConseilsDeClasse, Cardinal ANumeroProfesseur, Boolean AAjouterRessourceDansConseil,
    TypeDiagnosticsConseil AContraintesAPrendreEnCompte, TCardinalDynArray& AConseilsDepositionnes,
    TypeOptionOperationTableau AOption) {
  AConseilsDepositionnes.clear();
  TCardinalDynArray Deplaces;
  TRef<IResultat> Resultat = OperationTableau(
      this, FTable, TGenreOperationTableau::Modification, ATableauConseilsDeClasse, AOption,
      [&](Cardinal AConseil) {
        VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfesseur, false);
        TypeConseilDeClasse K;
        FTable->LireArticleExistant(AConseil, K);
        if (TableDeBase<TXiRelationCoursRessource>(BaseXi())
                ->NumerosRelationsDeCoursEtRessource(K.NumeroCours, Professeur, ANumeroProfesseur)
                .empty()) {
          // Without permission to add him, a council the teacher does not attend is left as it is.
          if (!AAjouterRessourceDansConseil) return;
          // Linked as optional first, and the call below makes the link obligatory. That order
          // matters: ObligationProfesseur gives up when it finds no link, and it runs the
          // diagnosis before setting the flag.
          LierRessource(K.NumeroCours, Professeur, ANumeroProfesseur, false);
        }
        // Unplacing is always allowed here, so a conflict moves the council out of its place
        // instead of refusing the obligation.
        if (ObligationProfesseur(ANumeroProfesseur, AConseil, true, AContraintesAPrendreEnCompte, true, true))
          Deplaces.push_back(AConseil);
      },
      false);
  AConseilsDepositionnes = Deplaces;
  return Resultat;
}

// Takes a teacher out of a whole session: first his unavailabilities there, then his links to its
// councils' courses. Both belong to one transaction, so he is not left half removed.
void TServiceConseilDeClasse::EnleverProfesseur(Cardinal ANumeroProfesseur, Cardinal ANumeroSession) {
  VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfesseur, false);
  VerifierReference<TXiSessionConseil>(BaseXi(), ANumeroSession, false);
  DansTransaction(this, [&] {
    const TCardinalDynArray Indispos =
        TableDeBase<TXiIndisponibiliteParticipantConseil>(BaseXi())->GetListeIndisponibilitesDeParticipantDansSession(
            ANumeroProfesseur, PC_Professeur, ANumeroSession);
    if (!Indispos.empty())
      ServiceRecense<IServiceIndisponibiliteParticipantConseil>(ListeProxies())
          ->SupprimerTableau(Indispos, OOT_AnnulerSiErreur);
    const TRequetesConseils* Requetes = BaseXiDor()->Requetes<TRequetesConseils>();
    // Leaves only the transaction body, not through an error, so the unavailabilities removed
    // above stay removed.
    if (!Requetes) return;
    for (const Cardinal L : Requetes->ListeRelationsDeRessourceDansSession(ANumeroSession, Professeur, ANumeroProfesseur))
      CoursDirect()->DoSupprimerRelationCoursRessource(L);
  });
}

// ---- Deletion

void TServiceConseilDeClasse::Supprimer(Cardinal ANumeroConseilDeClasse) {
  // Removes what refers to the council, then the council, then its course. K is read first because
  // the course number is still needed once the council record is gone.
  TypeConseilDeClasse K;
  FTable->LireArticleExistant(ANumeroConseilDeClasse, K);
  TypeCours Cours;
  TableDeBase<TXiCours>(BaseXi())->LireArticleExistant(K.NumeroCours, Cours);
  DansTransaction(this, [&] {
    const TCardinalDynArray Convocations =
        TableDeBase<TXiConvocationConseil>(BaseXi())->GetListeConvocationsDeConseil(ANumeroConseilDeClasse);
    // The services are called only with something to delete; a council without convocations or
    // unavailabilities goes straight on.
    if (!Convocations.empty())
      ServiceRecense<IServiceConvocationConseil>(ListeProxies())->SupprimerTableau(Convocations, OOT_AnnulerSiErreur);
    const TCardinalDynArray Indispos =
        TableDeBase<TXiIndisponibiliteConseil>(BaseXi())->GetListeIndisponibilitesDeConseil(ANumeroConseilDeClasse);
    if (!Indispos.empty()) IndisposConseil()->SupprimerTableau(Indispos, OOT_AnnulerSiErreur);
    FTable->Supprimer(ANumeroConseilDeClasse);
    // The option lets the deletion include locked courses. A result that is not empty means a
    // refusal, raised as an exception so that the council's deletion does not stand with its
    // course left behind.
    if (!GetServiceCours(ListeProxies())->Supprimer(K.NumeroCours, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles})
             .EstVide()) {
      const TRef<IResultat> Refus(Construire<TResultatBaseSuppressionElementImpossible>(true));
      Refus->Lever();
    }
  });
}

TRef<IResultat> TServiceConseilDeClasse::SupprimerTableau(const TCardinalDynArray& ATableauConseilsDeClasse,
                                                          TypeOptionOperationTableau AOption) {
  // Goes through Supprimer for each council, so convocations, unavailabilities and course go with
  // it and not the record alone.
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauConseilsDeClasse, AOption,
                          [&](Cardinal K) { Supprimer(K); }, false);
}

TRef<IResultat> TServiceConseilDeClasse::SupprimerTous(TypeOptionOperationTableau AOption) {
  // The numbers are gathered before the first deletion, so the table is not being walked while
  // records leave it.
  return SupprimerTableau(NumerosArticlesTels(*FTable, [](const TypeConseilDeClasse&) { return true; }), AOption);
}

QV_SERVICE_LOCAL(TServiceConseilDeClasse)

}  // namespace qv
