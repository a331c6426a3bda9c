// The council sessions with their clock times, the councils' and participants'
// unavailabilities, the summonses and the hindering lessons, as their services change them over
// a school base on a Monday-to-Friday grid: the ranges kept merged, the single staff role, a
// lesson's priority refused against a clash, a session's dates, day and year changes carried to
// what is written in its places, its copy and its deletion in one level.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServiceCoursConseilDeClasse.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/services/assessment/ServicesConvocationsConseil.h"
#include "school/services/assessment/ServicesIndisponibilitesConseil.h"
#include "school/services/assessment/ServicesSessionsConseil.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/tables/assessment/TableDor_HoraireSession.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "tables/XiObj.h"
#include "tests/school/tables/timetable/AideCalendrier.h"
#include "tests/school/tables/timetable/AideRelationsCours.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

using TPlages = std::vector<std::pair<Cardinal, Cardinal>>;

// The council courses' service as the sessions call it, over the course table (the real one
// derives from the direct course access of the teaching services).
class TCoursConseilEssaiNonConstruit : public TServicesBaseTransactionnel, public virtual IServiceCoursConseilDeClasse {
  QV_OPERATIONS_NON_CONSTRUITES(IServiceCoursConseilDeClasse, TServicesBaseTransactionnel)
};
class TCoursConseilEssai : public TCoursConseilEssaiNonConstruit {
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceCoursConseilDeClasse)
 public:
  TCoursConseilEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TCoursConseilEssaiNonConstruit(AListe, ABase) {
    Recenser<IServiceCoursConseilDeClasse>(cMasqueServiceServeurSeul);
  }
  TRef<IResultat> DepositionnerTableau(const TCardinalDynArray& ACours, TypeOptionOperationTableau AOption) override {
    return OperationTableau(this, Table(), TGenreOperationTableau::Modification, ACours, AOption, [&](Cardinal N) {
      ModifierArticleExistant(Table(), N, [](TypeCours& C) {
        if (C.Etat == Pose || C.Etat == EnEchec) {
          C.Etat = APoser;
          C.Place = 65535;
        }
      });
    });
  }
  void ModifieEtatPlaceEtDuree(Cardinal N, TypeEtatCours AEtat, Cardinal APlace, Cardinal ADuree) override {
    ModifierArticleExistant(Table(), N, [&](TypeCours& C) {
      C.Etat = AEtat;
      C.Place = APlace;
      C.Duree = ADuree;
    });
  }

 private:
  TXiCours* Table() { return TableDeBase<TXiCours>(BaseXi()); }
};

// The class councils' service as the sessions call it: its array deletion on the councils'
// table through the table's checks, nothing cascaded (the real one is a teaching service).
class TConseilsEssaiNonConstruit : public TServicesBaseTransactionnel, public virtual IServiceConseilDeClasse {
  QV_OPERATIONS_NON_CONSTRUITES(IServiceConseilDeClasse, TServicesBaseTransactionnel)
};
class TConseilsEssai : public TConseilsEssaiNonConstruit {
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceConseilDeClasse)
 public:
  TConseilsEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TConseilsEssaiNonConstruit(AListe, ABase) {
    Recenser<IServiceConseilDeClasse>(cMasqueServiceServeurSeul);
  }
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& AConseils, TypeOptionOperationTableau AOption) override {
    TXiConseilDeClasse* Conseils = TableDeBase<TXiConseilDeClasse>(BaseXi());
    return OperationTableau(this, Conseils, TGenreOperationTableau::Suppression, AConseils, AOption,
                            [&](Cardinal N) { SupprimerArticleVerifie(Conseils, N); });
  }
};

class ServicesSessionsConseil : public TAideRelationsCours {
 protected:
  ServicesSessionsConseil() {
    PreparerAnnee(*FBase);
    FPeriode = Article(*FBase->Table<TXiPeriodeNotation>(), 1, [](TypePeriodeNotation& P) { P.Libelle = u"Année"; });
    FBase->Table<TXiPeriodeNotation>()->SetNumeroPeriodePredefinie(FPeriode, pnAnnuelle);
    TBaseXiDor* B = FBase.get();
    Creer<TServiceSessionConseil>(Liste(), nullptr, B);
    Creer<TServiceHoraireSession>(Liste(), nullptr, B);
    Creer<TServiceIndisponibiliteConseil>(Liste(), nullptr, B);
    Creer<TServiceIndisponibiliteParticipantConseil>(Liste(), nullptr, B);
    Creer<TServiceConvocationConseil>(Liste(), nullptr, B);
    Creer<TServiceCoursGenantSession>(Liste(), nullptr, B);
    Creer<TConseilsEssai>(Liste(), B);
    Creer<TCoursConseilEssai>(Liste(), B);
    FProf = UnProfesseur(50, u"PROF");
    FAutreProf = UnProfesseur(51, u"AUTRE");
    FPersonnel = Article(*FBase->Table<TXiPersonnel>(), 60, [](TypePersonnel& P) { P.Nom = u"DIRECTION"; });
    // Monday 7 to Friday 11 September 2026, four places a day.
    FSession = Session(u"Conseils", Date(2026, 9, 7), Date(2026, 9, 11), 4);
  }

  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  TRef<IServiceSessionConseil> Sessions() { return GetServiceSessionConseil(Liste()); }
  TRef<IServiceIndisponibiliteConseil> IndisposConseil() { return GetServiceIndisponibiliteConseil(Liste()); }
  TRef<IServiceIndisponibiliteParticipantConseil> IndisposParticipant() {
    return GetServiceIndisponibiliteParticipantConseil(Liste());
  }
  TRef<IServiceConvocationConseil> Convocations() { return GetServiceConvocationConseil(Liste()); }
  TRef<IServiceCoursGenantSession> Genants() { return GetServiceCoursGenantSession(Liste()); }

  Cardinal Session(const char16_t* ALibelle, TDateTime ADebut, TDateTime AFin, Cardinal ADureeParJour) {
    Cardinal N = 0;
    const Cardinal Jours = Cardinal(FBase->Parametres<TParametresGrille>()->NombreJoursOuvresEntre(ADebut, AFin));
    Sessions()->Creer(ALibelle, ADebut, AFin, 0, 2, ADureeParJour, Jours, Jours * ADureeParJour, N);
    Sessions()->ModifierPeriodeNotation(N, FPeriode);
    return N;
  }
  // A council of the session on a council course at that place (placed unless AEtat says
  // otherwise), its teachers obligatory.
  Cardinal Conseil(Cardinal ASession, Cardinal APlace, Cardinal ADuree, std::initializer_list<Cardinal> AProfs = {},
                   TypeEtatCours AEtat = Pose) {
    const Cardinal C = Cours(APlace, ADuree, DomaineAnneeComplete, ConseilDeClasse);
    TypeCours L = FCours.Lire(C);
    L.Etat = AEtat;
    FCours.ModifierArticleSansControle(C, L);
    for (const Cardinal P : AProfs) Relier(C, Professeur, P);
    TypeConseilDeClasse K{};
    Table<TXiConseilDeClasse>().InitialiserContenu(K);
    K.NumeroSession = ASession;
    K.NumeroCours = C;
    K.EstExtrait = true;
    return Table<TXiConseilDeClasse>().Creer(K);
  }
  TPlages PlagesDeConseil(Cardinal AConseil) {
    TPlages R;
    for (const Cardinal N : Table<TXiIndisponibiliteConseil>().GetListeIndisponibilitesDeConseil(AConseil))
      R.emplace_back(Table<TXiIndisponibiliteConseil>().Lire(N).PlaceDebut, Table<TXiIndisponibiliteConseil>().Lire(N).PlaceFin);
    std::sort(R.begin(), R.end());
    return R;
  }
  TPlages PlagesDeParticipant(Cardinal ASession, TypeParticipantConseil AGenre, Cardinal AParticipant) {
    TPlages R;
    auto& T = Table<TXiIndisponibiliteParticipantConseil>();
    for (const Cardinal N : T.GetListeIndisponibilitesDeSession(ASession)) {
      const auto& I = T.Lire(N);
      if (I.GenreParticipant == AGenre && I.NumeroParticipant == AParticipant) R.emplace_back(I.PlaceDebut, I.PlaceFin);
    }
    std::sort(R.begin(), R.end());
    return R;
  }
  Cardinal Participant(Cardinal ASession, Cardinal ADebut, Cardinal AFin, Cardinal AProf) {
    Cardinal N = 0;
    IndisposParticipant()->Creer(ASession, ADebut, AFin, PC_Professeur, AProf, N);
    return N;
  }

  TEnvironnementServices FEnvironnement{FBase.get()};
  Cardinal FPeriode = 0, FProf = 0, FAutreProf = 0, FPersonnel = 0, FSession = 0;
};

// ---- Unavailabilities

// Adding joins every range it overlaps or touches, removing cuts them, for a council and for one
// participant of a session alike; an add already covered and a removal that meets nothing write
// nothing; a range whose start is after its end is refused.
TEST_F(ServicesSessionsConseil, PlagesFusionneesALAjoutEtCoupeesALEnlevement) {
  const struct {
    TPlages Avant;
    bool Ajout;
    Cardinal Debut, Fin;
    TPlages Apres;
    bool RienEcrit;
  } LCas[] = {
      {{{1, 4}, {8, 9}}, true, 5, 7, {{1, 9}}, false},
      {{{1, 6}}, true, 3, 4, {{1, 6}}, true},
      {{{1, 2}}, true, 3, 3, {{1, 3}}, false},
      {{{1, 6}}, false, 3, 4, {{1, 2}, {5, 6}}, false},
      {{{2, 3}, {6, 7}}, false, 0, 10, {}, false},
      {{{1, 2}}, false, 5, 6, {{1, 2}}, true},
      {{{4, 8}}, false, 0, 5, {{6, 8}}, false},
  };
  const Cardinal Autre = Session(u"Autre", Date(2026, 9, 14), Date(2026, 9, 18), 4);
  const Cardinal Eleve = Article(Table<TXiEleve>(), FProf, [](TypeEleve& E) { E.Nom = u"ELEVE"; });
  for (const auto& C : LCas) {
    const Cardinal K = Conseil(FSession, 65535, 1, {}, APoser);
    const Cardinal Voisin = Conseil(FSession, 65535, 1, {}, APoser);
    Cardinal N = 0;
    for (const auto& [D, F] : C.Avant) IndisposConseil()->Creer(K, D, F, N);
    IndisposConseil()->Creer(Voisin, 0, 20, N);
    const TCardinalDynArray NumerosAvant = Table<TXiIndisponibiliteConseil>().GetListeIndisponibilitesDeConseil(K);
    if (C.Ajout)
      IndisposConseil()->AjouterAuConseil(K, C.Debut, C.Fin);
    else
      IndisposConseil()->EnleverAuConseil(K, C.Debut, C.Fin);
    EXPECT_EQ(PlagesDeConseil(K), C.Apres) << C.Debut << "-" << C.Fin;
    if (C.RienEcrit) {
      EXPECT_EQ(Table<TXiIndisponibiliteConseil>().GetListeIndisponibilitesDeConseil(K), NumerosAvant);
    }
    EXPECT_EQ(PlagesDeConseil(Voisin), (TPlages{{0, 20}}));

    // The same for a teacher of the session; another teacher, a student of the same number and
    // the teacher in another session keep theirs.
    for (const Cardinal I : Table<TXiIndisponibiliteParticipantConseil>().ListeNumeros())
      Table<TXiIndisponibiliteParticipantConseil>().Supprimer(I);
    for (const auto& [D, F] : C.Avant) Participant(FSession, D, F, FProf);
    Participant(FSession, 0, 20, FAutreProf);
    Participant(Autre, 0, 20, FProf);
    IndisposParticipant()->Creer(FSession, 0, 20, PC_Eleve, Eleve, N);
    if (C.Ajout)
      IndisposParticipant()->AjouterAuParticipantConseil(FSession, PC_Professeur, FProf, C.Debut, C.Fin);
    else
      IndisposParticipant()->EnleverAuParticipantConseil(FSession, PC_Professeur, FProf, C.Debut, C.Fin);
    EXPECT_EQ(PlagesDeParticipant(FSession, PC_Professeur, FProf), C.Apres);
    EXPECT_EQ(PlagesDeParticipant(FSession, PC_Professeur, FAutreProf), (TPlages{{0, 20}}));
    EXPECT_EQ(PlagesDeParticipant(Autre, PC_Professeur, FProf), (TPlages{{0, 20}}));
    EXPECT_EQ(PlagesDeParticipant(FSession, PC_Eleve, Eleve), (TPlages{{0, 20}}));
  }
}

TEST_F(ServicesSessionsConseil, PlageInverseeOuConseilAbsentRefusesSansRienChanger) {
  const Cardinal K = Conseil(FSession, 65535, 1, {}, APoser);
  Cardinal N = 0;
  IndisposConseil()->Creer(K, 1, 6, N);
  Participant(FSession, 1, 6, FProf);
  const Integer Avant = Table<TXiIndisponibiliteConseil>().NombreArticles() +
                        Table<TXiIndisponibiliteParticipantConseil>().NombreArticles();
  EXPECT_THROW(IndisposConseil()->AjouterAuConseil(K, 7, 5), EResultat);
  EXPECT_THROW(IndisposConseil()->EnleverAuConseil(K, 7, 5), EResultat);
  EXPECT_THROW(IndisposParticipant()->AjouterAuParticipantConseil(FSession, PC_Professeur, FProf, 7, 5), EResultat);
  EXPECT_THROW(IndisposParticipant()->EnleverAuParticipantConseil(FSession, PC_Professeur, FProf, 7, 5), EResultat);
  EXPECT_THROW(IndisposConseil()->AjouterAuConseil(9999, 1, 2), EExceptionArticleInexistant);
  EXPECT_THROW(IndisposConseil()->EnleverAuConseil(0, 1, 2), EExceptionArticleInexistant);
  EXPECT_THROW(IndisposParticipant()->AjouterAuParticipantConseil(9999, PC_Professeur, FProf, 1, 2),
               EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiIndisponibiliteConseil>().NombreArticles() +
                Table<TXiIndisponibiliteParticipantConseil>().NombreArticles(),
            Avant);
  EXPECT_EQ(PlagesDeConseil(K), (TPlages{{1, 6}}));
}

// Offset 0 does not even read the unavailability; otherwise both ends move that many days
// earlier, unclipped.
TEST_F(ServicesSessionsConseil, DecalageDesIndisponibilitesDUnParticipant) {
  IndisposParticipant()->DecalerSurModification(9999, 0, 4);
  EXPECT_THROW(IndisposParticipant()->DecalerSurModification(9999, 1, 4), EExceptionArticleInexistant);
  const Cardinal I = Participant(FSession, 10, 12, FProf);
  const Cardinal J = Participant(FSession, 1, 2, FAutreProf);
  IndisposParticipant()->DecalerTableauSurModification({I, J}, 2, 4, OOT_AnnulerSiErreur);
  EXPECT_EQ(Table<TXiIndisponibiliteParticipantConseil>().Lire(I).PlaceDebut, 2u);
  EXPECT_EQ(Table<TXiIndisponibiliteParticipantConseil>().Lire(I).PlaceFin, 4u);
  EXPECT_EQ(Table<TXiIndisponibiliteParticipantConseil>().Lire(J).PlaceDebut, Cardinal(1 - 8));
}

// ---- Summonses and hindering lessons

TEST_F(ServicesSessionsConseil, UnSeulRoleDuPersonnelParConseilEtPresidentObligatoire) {
  const Cardinal K1 = Conseil(FSession, 65535, 1, {}, APoser), K2 = Conseil(FSession, 65535, 1, {}, APoser);
  const Cardinal Eleve = Article(Table<TXiEleve>(), 70, [](TypeEleve& E) { E.Nom = u"ELEVE"; });
  Cardinal President = 0, Autre = 0, Delegue = 0;
  Convocations()->Creer(K1, GCC_President, FPersonnel, President);
  EXPECT_TRUE(Table<TXiConvocationConseil>().Lire(President).EstObligatoire);
  EXPECT_THROW(Convocations()->Creer(K1, GCC_AutrePersonnel, FPersonnel, Autre), EResultat);
  EXPECT_THROW(Convocations()->CreerObligatoire(K1, GCC_AutrePersonnel, FPersonnel, Autre), EResultat);
  Convocations()->Creer(K2, GCC_AutrePersonnel, FPersonnel, Autre);
  EXPECT_FALSE(Table<TXiConvocationConseil>().Lire(Autre).EstObligatoire);
  Cardinal Refus = 0;
  EXPECT_THROW(Convocations()->Creer(K2, GCC_President, FPersonnel, Refus), EResultat);
  Convocations()->Creer(K2, GCC_Eleve, Eleve, Delegue);
  EXPECT_FALSE(Table<TXiConvocationConseil>().Lire(Delegue).EstObligatoire);
  EXPECT_EQ(Table<TXiConvocationConseil>().NombreArticles(), 3);
  // A change of person applies no rule: the other staff member of K2 becomes its president.
  Table<TXiConvocationConseil>().Supprimer(President);
  Convocations()->ModifierRessourceConvoquee(Delegue, GCC_President, FPersonnel);
  EXPECT_EQ(Table<TXiConvocationConseil>().Lire(Delegue).GenreConvoque, GCC_President);
  EXPECT_THROW(Convocations()->ModifierRessourceConvoquee(Delegue, GCC_Eleve, 9999), EExceptionArticleInexistant);
}

TEST_F(ServicesSessionsConseil, PrioriteDUneLeconRefuseeContreUnConseilEtCreationPourLaSession) {
  // Wednesday place 4 of the grid, the session's Wednesday place 4 (day starting at place 0, the
  // grid's resolution).
  const Cardinal Session20 = Session(u"Vingt", Date(2026, 9, 7), Date(2026, 9, 11), 20);
  const Cardinal Lecon = Cours(2 * 20 + 4, 2);
  Relier(Lecon, Professeur, FProf);
  const Cardinal Pere = Cours(0, 2, DomaineAnneeComplete, EnseignementNormal, CoursPere);
  Genants()->CreerPourSession(Session20);
  auto& T = Table<TXiCoursGenantSession>();
  const Integer Crees = T.NombreArticles();
  EXPECT_EQ(T.GetNumeroCoursGenant(Session20, Pere), 0u);
  const Cardinal Record = T.GetNumeroCoursGenant(Session20, Lecon);
  ASSERT_NE(Record, 0u);
  EXPECT_EQ(T.Lire(Record).Priorite, pcgObligatoire);
  Genants()->CreerPourSession(Session20);
  EXPECT_EQ(T.NombreArticles(), Crees);

  Conseil(Session20, 2 * 20 + 4, 2, {FProf});
  EXPECT_EQ(T.GetNumeroCoursGenant(Session20, Conseil(Session20, 65535, 1, {}, APoser)), 0u);
  EXPECT_TRUE(Genants()->ChangerPrioriteDeSession(Lecon, Session20, pcgNonObligatoire));
  EXPECT_FALSE(Genants()->ChangerPrioriteDeSession(Lecon, Session20, pcgObligatoire));
  EXPECT_EQ(T.Lire(Record).Priorite, pcgNonObligatoire);
  EXPECT_TRUE(Genants()->ChangerPrioriteDeSession(Lecon, Session20, pcgAnnule));
  EXPECT_EQ(T.Lire(Record).Priorite, pcgAnnule);
  // A lesson without a record for the session: false, no error, also in the array form.
  const Cardinal SansRecord = Cours(3 * 20, 2);
  EXPECT_FALSE(Genants()->ChangerPrioriteDeSession(SansRecord, Session20, pcgNonObligatoire));
  EXPECT_EQ(Genants()->ChangerPrioriteDuTableauDeSession({SansRecord, Lecon}, Session20, pcgObligatoire,
                                                         OOT_ContinuerSiErreur),
            nullptr);
  EXPECT_EQ(T.Lire(Record).Priorite, pcgAnnule);
  EXPECT_THROW(Genants()->ChangerPrioriteDeSession(Lecon, 0, pcgAnnule), EExceptionArticleInexistant);
}

// ---- Sessions

// A shorter day unplaces the council that no longer fits it and cuts the one longer than it; a
// two-day unavailability is rebuilt one range a day; a day that does not end after it starts is
// refused.
TEST_F(ServicesSessionsConseil, NouvellePlageHoraireDesConseilsEtDesIndisponibilites) {
  // Four places a day from grid place 0: the new day keeps places 1 and 2 (delta 1, length 2).
  const Cardinal Tient = Conseil(FSession, 4 + 1, 1);      // day 1, position 1 -> day 1, position 0
  const Cardinal Deborde = Conseil(FSession, 8 + 3, 1);    // position 3 - 1 = 2: past the new day
  const Cardinal Long = Conseil(FSession, 65535, 3, {}, APoser);
  const Cardinal I = Participant(FSession, 4 + 2, 8 + 1, FProf);  // day 1 pos 2 .. day 2 pos 1
  Cardinal N = 0;
  IndisposConseil()->Creer(Tient, 0, 3, N);
  EXPECT_THROW(Sessions()->TraiterSurModificationPlageHoraire(FSession, 3, 3, 2), EResultat);
  EXPECT_TRUE(Table<TXiIndisponibiliteParticipantConseil>().ArticleExiste(I));
  Sessions()->TraiterSurModificationPlageHoraire(FSession, 1, 3, 2);
  const auto Cours = [&](Cardinal K) { return FCours.Lire(Table<TXiConseilDeClasse>().Lire(K).NumeroCours); };
  EXPECT_EQ(Cours(Tient).Place, 2u + 0u);
  EXPECT_EQ(Cours(Tient).Etat, Pose);
  EXPECT_EQ(Cours(Deborde).Place, 65535u);
  EXPECT_EQ(Cours(Deborde).Etat, APoser);
  EXPECT_EQ(Cours(Long).Duree, 2u);
  EXPECT_EQ(PlagesDeParticipant(FSession, PC_Professeur, FProf), (TPlages{{2 + 1, 2 + 1}, {4 + 0, 4 + 0}}));
  EXPECT_EQ(PlagesDeConseil(Tient), (TPlages{{0, 1}}));
  EXPECT_EQ(Table<TXiSessionConseil>().Lire(FSession).DureeParJour, 4u);
}

// A range and a session size that a client gave past what a session can hold: the rebuild stops
// at the session's last possible place.
TEST_F(ServicesSessionsConseil, NouvellePlageHoraireBorneeALaSession) {
  const Cardinal Longue = Session(u"Longue", Date(2026, 9, 7), Date(2026, 9, 11), 1000);
  Sessions()->ModifierJoursEtPlaces(Longue, 0xFFFFFFFFu, 0xFFFFFFFFu);
  Participant(Longue, 0, 0xFFFFFFF0u, FProf);
  Sessions()->TraiterSurModificationPlageHoraire(Longue, 0, 500, 2);
  const TPlages Apres = PlagesDeParticipant(Longue, PC_Professeur, FProf);
  ASSERT_EQ(Apres.size(), 66u);  // days 0 to 65 of 1,000 places
  EXPECT_EQ(Apres.back(), (std::pair<Cardinal, Cardinal>{65 * 500, 65 * 500 + 499}));
}

// One open day later: the participants' unavailabilities move a day earlier, those of the first
// day go; dates that do not meet the old ones leave none.
TEST_F(ServicesSessionsConseil, NouvellesDatesDecalentEtCoupentLesIndisponibilites) {
  const Cardinal Premier = Participant(FSession, 1, 2, FProf);
  const Cardinal Second = Participant(FSession, 4 + 1, 8 + 2, FAutreProf);
  Sessions()->TraiterSurModificationPlageDates(FSession, Date(2026, 9, 8), Date(2026, 9, 11), false);
  EXPECT_FALSE(Table<TXiIndisponibiliteParticipantConseil>().ArticleExiste(Premier));
  EXPECT_EQ(PlagesDeParticipant(FSession, PC_Professeur, FAutreProf), (TPlages{{1, 4 + 2}}));
  const TypeSessionConseil S = Table<TXiSessionConseil>().Lire(FSession);
  EXPECT_EQ(S.DateDebut, Date(2026, 9, 8));
  EXPECT_EQ(S.JoursDansSession, 4u);
  EXPECT_EQ(S.PlacesDansSession, 16u);
  (void)Second;
  Sessions()->TraiterSurModificationPlageDates(FSession, Date(2026, 10, 5), Date(2026, 10, 9), false);
  EXPECT_TRUE(Table<TXiIndisponibiliteParticipantConseil>().GetListeIndisponibilitesDeSession(FSession).empty());
}

// A year whose first date moves: the session follows, cut at the year's end, deleted when nothing
// is left.
TEST_F(ServicesSessionsConseil, ChangementDAnneeDeplaceOuSupprimeLaSession) {
  const Cardinal Fin = Session(u"Juin", Date(2027, 6, 21), Date(2027, 6, 25), 4);
  // The year starts a week after the old first date: "Juin" would start 28 June and end past 30.
  Sessions()->TraiterSurChangementAnneeScolaire(FSession, true, false, Date(2026, 8, 25));
  EXPECT_EQ(Table<TXiSessionConseil>().Lire(FSession).DateDebut, Date(2026, 9, 14));
  Sessions()->TraiterSurChangementAnneeScolaire(Fin, true, false, Date(2026, 6, 1));
  EXPECT_FALSE(Table<TXiSessionConseil>().ArticleExiste(Fin));
  Sessions()->TraiterSurChangementAnneeScolaire(FSession, false, false, Date(2026, 9, 1));
  EXPECT_FALSE(Table<TXiSessionConseil>().ArticleExiste(FSession));
}

// A copy takes the hindering lessons and the clock times; the participants' unavailabilities
// only to the same weekday.
TEST_F(ServicesSessionsConseil, CopieDUneSessionAvecOuSansSesIndisponibilites) {
  Participant(FSession, 1, 2, FProf);
  Cardinal N = 0;
  GetServiceHoraireSession(Liste())->Creer(FSession, 0, H_Debut, 8.0 / 24, N);
  Genants()->Creer(FSession, Cours(0, 2), pcgNonObligatoire, N);
  const auto Copie = [&](const char16_t* ALibelle, TDateTime ADate) {
    Cardinal C = 0;
    Sessions()->Dupliquer(FSession, ALibelle, ADate, false, false, C);
    return C;
  };
  const Cardinal Lundi = Copie(u"Lundi", Date(2026, 9, 14)), Mardi = Copie(u"Mardi", Date(2026, 9, 15));
  EXPECT_EQ(Table<TXiSessionConseil>().Lire(Lundi).DateFin, Date(2026, 9, 18));
  EXPECT_EQ(Table<TXiSessionConseil>().Lire(Mardi).DateFin, Date(2026, 9, 21));
  EXPECT_EQ(PlagesDeParticipant(Lundi, PC_Professeur, FProf), (TPlages{{1, 2}}));
  EXPECT_TRUE(PlagesDeParticipant(Mardi, PC_Professeur, FProf).empty());
  for (const Cardinal C : {Lundi, Mardi}) {
    EXPECT_EQ(Table<TXiHoraireSession>().GetListeHorairesDeSession(C).size(), 1u);
    EXPECT_EQ(Table<TXiCoursGenantSession>().GetListeCoursGenantsDeSession(C).size(), 1u);
  }
}

// The deletion takes the councils, hindering lessons, clock times and participants'
// unavailabilities with the session, or, when one of them fails, nothing.
TEST_F(ServicesSessionsConseil, SuppressionDeLaSessionAvecTousSesArticlesOuRien) {
  const Cardinal K = Conseil(FSession, 1, 1);
  Cardinal N = 0;
  GetServiceHoraireSession(Liste())->Creer(FSession, 0, H_Debut, 8.0 / 24, N);
  Genants()->Creer(FSession, Cours(0, 2), pcgObligatoire, N);
  Participant(FSession, 1, 2, FProf);
  // A summons holds the council: the stand-in of the councils refuses its deletion.
  Cardinal Convocation = 0;
  Convocations()->Creer(K, GCC_AutrePersonnel, FPersonnel, Convocation);
  const auto Compte = [&] {
    return Table<TXiSessionConseil>().NombreArticles() + Table<TXiConseilDeClasse>().NombreArticles() +
           Table<TXiHoraireSession>().NombreArticles() + Table<TXiCoursGenantSession>().NombreArticles() +
           Table<TXiIndisponibiliteParticipantConseil>().NombreArticles();
  };
  const Integer Avant = Compte();
  EXPECT_ANY_THROW(Sessions()->Supprimer(FSession));
  EXPECT_EQ(Compte(), Avant);
  Convocations()->Supprimer(Convocation);
  Sessions()->Supprimer(FSession);
  EXPECT_EQ(Compte(), 0);
  EXPECT_THROW(Sessions()->Supprimer(0), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace test
}  // namespace qv
