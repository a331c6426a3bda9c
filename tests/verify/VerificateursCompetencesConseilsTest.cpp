// The checks of the results' acquisition levels, of the built-in exams and of the councils' and
// participants' unavailable places, each run by its table's verifier over a small seeded base,
// without then with correction.
#include <gtest/gtest.h>

#include <vector>

#include "core/base/Chaines.h"
#include "school/services/assessment/ServicesElementsCompetences.h"
#include "school/services/assessment/ServicesExamens.h"
#include "school/services/assessment/ServicesIndisponibilitesConseil.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideVerificationBase.h"
#include "verify/tables/VerificateurDor_ExamenScolaire.h"
#include "verify/tables/VerificateurDor_IndisponibiliteConseil.h"
#include "verify/tables/VerificateurDor_IndisponibiliteParticipantConseil.h"
#include "verify/tables/VerificateurDor_InfosBrevetEleve.h"
#include "verify/tables/VerificateurDor_RelationEleveCompetence.h"
#include "verify/tables/VerificateurDor_RelationEleveElementPilier.h"
#include "verify/tables/VerificateurDor_RelationElevePilierDeCompetence.h"
#include "verify/tables/VerificateurDor_RelationEleveSousItem.h"
#include "verify/tables/VerificateurDor_RelationEvaluationEleve.h"

namespace qv {
namespace test {
namespace {

class VerificateursCompetencesConseils : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    Creer<TServiceNiveauDAcquisition>(Liste(), FBase);
    Creer<TServiceExamenScolaire>(Liste(), FBase);
    Creer<TServiceIndisponibiliteConseil>(Liste(), nullptr, FBase);
    Creer<TServiceIndisponibiliteParticipantConseil>(Liste(), nullptr, FBase);
  }
  // The own checks of the table X by its verifier V (the references pass left out), the report's
  // lines.
  template <class V, class X>
  std::vector<String> Passe(bool ACorriger) {
    const auto Verificateur = TVerificateurTable::Creer<V>(FBase, true, FBase->Table<X>());
    TRef<IOptionsVerification> O;
    CreerOptionsVerification(ACorriger ? TypeOptionsVerification{OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}
                                       : TypeOptionsVerification{OV_AvecMessage, OV_InvocationManuelle},
                             O);
    TRef<IErreur> E;
    Verificateur->VerifierSpecifiques(O.get(), nullptr, E);
    return LignesDuRapport(TexteErreur(E));
  }
  Cardinal Niveau(TypeChoixValidationCompetence AActifPour, bool AModifiable = true) {
    return ArticleEssai<TXiNiveauDAcquisition>(*FBase, FIdent, [&](TypeNiveauDAcquisition& N) {
      N.Ordre = static_cast<Integer>(FIdent);
      N.Libelle = u"Niveau " + IntToStr(FIdent);
      N.ActifPour = AActifPour;
      N.Modifiable = AModifiable;
    });
  }
  template <class X>
  Cardinal Resultat(Cardinal ANiveau) {
    return ArticleEssai<X>(*FBase, FIdent, [&](typename X::TEnregistrement& R) {
      R.NumeroEleve = FIdent;
      if constexpr (requires { R.NumeroNiveauDAcquisitionSocle; })
        R.NumeroNiveauDAcquisitionSocle = ANiveau;
      else
        R.NumeroNiveauDAcquisition = ANiveau;
    });
  }
  Cardinal FIdent = 5000;
};

// A result whose level is not active for its kind of result is reported in its table's words;
// with correction the level is widened to the kind, the result kept as it is, and another result
// of the same kind with that level then passes. Level 0 is never looked at.
TEST_F(VerificateursCompetencesConseils, NiveauDAcquisitionDesResultats) {
  const TXiNiveauDAcquisition& Niveaux = *FBase->Table<TXiNiveauDAcquisition>();
  const Cardinal N = Niveau({tGVC_Item});
  const String Texte = IntToStr(N);
  // Without correction, each table by its kind.
  const auto Cas = [&]<class V, class X>(const char16_t* AAttendu) {
    const Cardinal R = Resultat<X>(N);
    Resultat<X>(0);
    std::vector<String> Attendu;
    if (AAttendu) Attendu.push_back(u"NiveauDAcquisition (" + Texte + AAttendu + IntToStr(R) + u")");
    EXPECT_EQ((Passe<V, X>(false)), Attendu);
    return R;
  };
  Cas.template operator()<TVerificateurRelationEleveCompetence, TXiRelationEleveCompetence>(nullptr);
  Cas.template operator()<TVerificateurRelationEleveElementPilier, TXiRelationEleveElementPilier>(nullptr);
  Cas.template operator()<TVerificateurRelationEleveSousItem, TXiRelationEleveSousItem>(nullptr);
  const Cardinal Evaluation = Cas.template operator()<TVerificateurRelationEvaluationEleve, TXiRelationEvaluationEleve>(
      u") non actif pour une évaluation (RelationEvaluationEleve = ");
  Cas.template operator()<TVerificateurRelationElevePilierDeCompetence, TXiRelationElevePilierDeCompetence>(
      u") non actif pour une compétence (RelationElevePilierDeCompetence = ");
  Cas.template operator()<TVerificateurInfosBrevetEleve, TXiInfosBrevetEleve>(
      u") non actif pour une compétence (InfosBrevetEleve = ");
  EXPECT_EQ(Niveaux.GetActifPour(N), TypeChoixValidationCompetence({tGVC_Item}));

  // With correction: reported once, nothing else; the level widened, the result unchanged.
  EXPECT_EQ((Passe<TVerificateurRelationEvaluationEleve, TXiRelationEvaluationEleve>(true)),
            (std::vector<String>{u"NiveauDAcquisition (" + Texte + u") non actif pour une évaluation (RelationEvaluationEleve = " +
                                 IntToStr(Evaluation) + u")"}));
  EXPECT_EQ(Niveaux.GetActifPour(N), TypeChoixValidationCompetence({tGVC_Item, tGVC_Evaluation}));
  EXPECT_EQ(FBase->Table<TXiRelationEvaluationEleve>()->Lire(Evaluation).NumeroNiveauDAcquisition, N);
  Resultat<TXiRelationEvaluationEleve>(N);
  EXPECT_TRUE((Passe<TVerificateurRelationEvaluationEleve, TXiRelationEvaluationEleve>(false).empty()));

  // A level the service may not change: its refusal leaves the check and ends the run.
  const Cardinal Fige = Niveau({tGVC_Item}, false);
  Resultat<TXiInfosBrevetEleve>(Fige);
  EXPECT_ANY_THROW((Passe<TVerificateurInfosBrevetEleve, TXiInfosBrevetEleve>(true)));
  EXPECT_EQ(Niveaux.GetActifPour(Fige), TypeChoixValidationCompetence({tGVC_Item}));
}

// Exams of distinct built-in origins and several user-created exams pass: the user's origin is
// not built-in. (The table's index on the built-in origins refuses a second exam of one origin,
// so a base in memory cannot hold the fault the check looks for.)
TEST_F(VerificateursCompetencesConseils, OriginesUniquesDesExamens) {
  const auto Examen = [&](TypeOrigineCreationExamenScolaire AOrigine) {
    return ArticleEssai<TXiExamenScolaire>(*FBase, FIdent, [&](TypeExamenScolaire& E) {
      E.OrigineCreation = AOrigine;
      E.Abreviation = u"E" + IntToStr(FIdent);
      E.LibelleLong = u"Examen " + IntToStr(FIdent);
    });
  };
  for (const auto O : {OCES_Pre_BrevetST, OCES_Pre_BrevetSPA, OCES_Utilisateur, OCES_Utilisateur, OCES_Utilisateur}) Examen(O);
  EXPECT_ANY_THROW(Examen(OCES_Pre_BrevetST));
  EXPECT_TRUE((Passe<TVerificateurExamenScolaire, TXiExamenScolaire>(true).empty()));
}

class IndisponibilitesConseils : public VerificateursCompetencesConseils {
 protected:
  void SetUp() override {
    VerificateursCompetencesConseils::SetUp();
    FSession = Session(40);
    FConseil = Conseil(FSession);
  }
  Cardinal Session(Cardinal APlaces) {
    return ArticleEssai<TXiSessionConseil>(*FBase, FIdent, [&](TypeSessionConseil& S) {
      S.Libelle = u"Session " + IntToStr(FIdent);
      S.PlacesDansSession = APlaces;
    });
  }
  Cardinal Conseil(Cardinal ASession) {
    return ArticleEssai<TXiConseilDeClasse>(*FBase, FIdent, [&](TypeConseilDeClasse& C) {
      C.NumeroSession = ASession;
      C.NumeroCours = FIdent;
    });
  }
  Cardinal DuConseil(Cardinal AConseil, Cardinal ADebut, Cardinal AFin) {
    return ArticleEssai<TXiIndisponibiliteConseil>(*FBase, FIdent, [&](TypeIndisponibiliteConseil& I) {
      I.NumeroConseil = AConseil;
      I.PlaceDebut = ADebut;
      I.PlaceFin = AFin;
    });
  }
  Cardinal DuParticipant(Cardinal ASession, Cardinal ADebut, Cardinal AFin, Integer AGenre = PC_Eleve,
                         Cardinal AParticipant = 7) {
    return ArticleEssai<TXiIndisponibiliteParticipantConseil>(*FBase, FIdent, [&](TypeIndisponibiliteParticipantConseil& I) {
      I.NumeroSession = ASession;
      I.PlaceDebut = ADebut;
      I.PlaceFin = AFin;
      I.GenreParticipant = static_cast<TypeParticipantConseil>(AGenre);
      I.NumeroParticipant = AParticipant;
    });
  }
  template <class X>
  std::pair<Cardinal, Cardinal> Places(Cardinal ANumero) {
    const auto I = FBase->Table<X>()->Lire(ANumero);
    return {I.PlaceDebut, I.PlaceFin};
  }
  Cardinal FSession = 0, FConseil = 0;
};

// In a session of 40 places (0 to 39): a span overrunning the end is cut at 39, one starting
// past it or reversed is deleted, the whole session passes; both for a council (its session
// through the council) and a participant (its own session). A council whose session cannot be
// read is not looked at.
TEST_F(IndisponibilitesConseils, PlacesDansLaSession) {
  struct Cas {
    Cardinal Debut, Fin;
    bool Faute, Gardee;
    Cardinal FinCorrigee;
  };
  const Cas cCas[] = {
      {38, 45, true, true, 39},
      {40, 45, true, false, 0},
      {10, 5, true, false, 0},
      {0, 39, false, true, 39},
  };
  // One council (and one participant) per case: no two spans of one owner overlap.
  std::vector<Cardinal> DesConseils, DesParticipants;
  for (const Cas& C : cCas) {
    DesConseils.push_back(DuConseil(Conseil(FSession), C.Debut, C.Fin));
    DesParticipants.push_back(DuParticipant(FSession, C.Debut, C.Fin, PC_Eleve, 100 + DesParticipants.size()));
  }
  const Cardinal SansSession = DuConseil(Conseil(9999), 10, 5);
  std::vector<String> AttenduConseils, AttenduParticipants;
  for (size_t I = 0; I < std::size(cCas); ++I) {
    if (!cCas[I].Faute) continue;
    AttenduConseils.push_back(u"Débordement de session dans indisponibiliteConseil numéro " + IntToStr(DesConseils[I]));
    AttenduParticipants.push_back(u"Débordement de session dans IndisponibiliteParticipantConseil numéro " +
                                  IntToStr(DesParticipants[I]));
  }
  EXPECT_EQ((Passe<TVerificateurIndisponibiliteConseil, TXiIndisponibiliteConseil>(false)), AttenduConseils);
  EXPECT_EQ((Passe<TVerificateurIndisponibiliteParticipantConseil, TXiIndisponibiliteParticipantConseil>(false)),
            AttenduParticipants);
  Passe<TVerificateurIndisponibiliteConseil, TXiIndisponibiliteConseil>(true);
  Passe<TVerificateurIndisponibiliteParticipantConseil, TXiIndisponibiliteParticipantConseil>(true);
  for (size_t I = 0; I < std::size(cCas); ++I) {
    const Cas& C = cCas[I];
    ASSERT_EQ(FBase->Table<TXiIndisponibiliteConseil>()->ArticleExiste(DesConseils[I]), C.Gardee) << I;
    ASSERT_EQ(FBase->Table<TXiIndisponibiliteParticipantConseil>()->ArticleExiste(DesParticipants[I]), C.Gardee) << I;
    if (!C.Gardee) continue;
    const std::pair<Cardinal, Cardinal> Attendu{C.Debut, C.FinCorrigee};
    EXPECT_EQ(Places<TXiIndisponibiliteConseil>(DesConseils[I]), Attendu) << I;
    EXPECT_EQ(Places<TXiIndisponibiliteParticipantConseil>(DesParticipants[I]), Attendu) << I;
  }
  EXPECT_TRUE(FBase->Table<TXiIndisponibiliteConseil>()->ArticleExiste(SansSession));
}

// The lines of one correcting run: the cut span written once; the span past the end written
// back unchanged, reported again and deleted.
TEST_F(IndisponibilitesConseils, RapportsDesPlacesCorrigees) {
  const Cardinal Coupee = DuConseil(FConseil, 38, 45);
  const Cardinal Supprimee = DuConseil(Conseil(FSession), 40, 45);
  const String A = u"Débordement de session dans indisponibiliteConseil numéro " + IntToStr(Coupee);
  const String B = u"Débordement de session dans indisponibiliteConseil numéro " + IntToStr(Supprimee);
  EXPECT_EQ((Passe<TVerificateurIndisponibiliteConseil, TXiIndisponibiliteConseil>(true)),
            (std::vector<String>{A, u"Modification article effectuée", B, u"Modification article effectuée", B,
                                 u"Suppression article effectuée"}));
}

// Spans of one owner linked by overlaps (2-4, 4-6, 6-9, met in any order) become the first one
// met, 2 to 9, and the others go; spans that only touch, or that belong to another council,
// participant or session, stay apart.
TEST_F(IndisponibilitesConseils, FusionDesChevauchements) {
  const Cardinal Autre = Conseil(FSession);
  const Cardinal C1 = DuConseil(FConseil, 6, 9), C2 = DuConseil(FConseil, 2, 4), C3 = DuConseil(FConseil, 4, 6);
  const Cardinal Touche1 = DuConseil(Autre, 2, 4), Touche2 = DuConseil(Autre, 5, 7);
  const Cardinal AutreConseil = DuConseil(Conseil(FSession), 3, 7);
  const String Faute = u"Il y a des doublons dans l'indisponibiliteConseil numéro " + IntToStr(C1);
  EXPECT_EQ((Passe<TVerificateurIndisponibiliteConseil, TXiIndisponibiliteConseil>(false)),
            (std::vector<String>{Faute, u"Il y a des doublons dans l'indisponibiliteConseil numéro " + IntToStr(C2),
                                 u"Il y a des doublons dans l'indisponibiliteConseil numéro " + IntToStr(C3)}));
  EXPECT_EQ((Passe<TVerificateurIndisponibiliteConseil, TXiIndisponibiliteConseil>(true)),
            (std::vector<String>{Faute, u"Suppression des doublons pour l'indisponibilitéConseil numéro " + IntToStr(C1)}));
  const TXiIndisponibiliteConseil& T = *FBase->Table<TXiIndisponibiliteConseil>();
  EXPECT_EQ(Places<TXiIndisponibiliteConseil>(C1), (std::pair<Cardinal, Cardinal>{2, 9}));
  EXPECT_FALSE(T.ArticleExiste(C2));
  EXPECT_FALSE(T.ArticleExiste(C3));
  for (const Cardinal N : {Touche1, Touche2, AutreConseil}) EXPECT_TRUE(T.ArticleExiste(N)) << N;
  EXPECT_TRUE((Passe<TVerificateurIndisponibiliteConseil, TXiIndisponibiliteConseil>(false).empty()));

  // The participants: the same chain merged; another participant, genre or session apart; a
  // genre outside the enumeration deleted before its places are looked at.
  const Cardinal AutreSession = Session(40);
  const Cardinal P1 = DuParticipant(FSession, 2, 4), P2 = DuParticipant(FSession, 6, 9), P3 = DuParticipant(FSession, 4, 6);
  const Cardinal Ailleurs[] = {DuParticipant(AutreSession, 3, 7), DuParticipant(FSession, 3, 7, PC_Eleve, 8),
                               DuParticipant(FSession, 3, 7, PC_Professeur)};
  const Cardinal Genre7 = DuParticipant(FSession, 50, 60, 7);
  const TXiIndisponibiliteParticipantConseil& U = *FBase->Table<TXiIndisponibiliteParticipantConseil>();
  EXPECT_EQ((Passe<TVerificateurIndisponibiliteParticipantConseil, TXiIndisponibiliteParticipantConseil>(true)),
            (std::vector<String>{
                u"Il y a des doublons dans l'indisponibiliteParticipantConseil numéro " + IntToStr(P1),
                u"Suppression des doublons pour l'indisponibilitéParticipantConseil numéro " + IntToStr(P1),
                u"GenreParticipant incorrect pour le IndisponibiliteParticipantConseil numéro " + IntToStr(Genre7),
                u"Suppression article effectuée"}));
  EXPECT_EQ(Places<TXiIndisponibiliteParticipantConseil>(P1), (std::pair<Cardinal, Cardinal>{2, 9}));
  EXPECT_FALSE(U.ArticleExiste(P2));
  EXPECT_FALSE(U.ArticleExiste(P3));
  EXPECT_FALSE(U.ArticleExiste(Genre7));
  for (const Cardinal N : Ailleurs) EXPECT_TRUE(U.ArticleExiste(N)) << N;
}

}  // namespace
}  // namespace test
}  // namespace qv
