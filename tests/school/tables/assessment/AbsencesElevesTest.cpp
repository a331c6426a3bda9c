// The students' absences and their reasons over a small school (two students, a teacher): the
// built-in reasons' labels, the absences' order, defaults and open end, and the refusals of the
// checked operations (with the exemptions'), each leaving the tables as they were.
#include "../timetable/AideRelationsCours.h"

#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "tables/XiCS.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

#include <functional>

namespace qv {
namespace {

class AbsencesEleves : public TAideRelationsCours {
 protected:
  AbsencesEleves() {
    FAlice = Article(FEleves, 41, [](TypeEleve& E) { E.Nom = u"ALICE"; });
    FBruno = Article(FEleves, 42, [](TypeEleve& E) { E.Nom = u"BRUNO"; });
    FProf = UnProfesseur(61, u"MARTIN");
  }
  Cardinal Motif(const char16_t* ALibelle, TypeOrigineCreationMotifAbsenceEleve AOrigine = OCMAE_Utilisateur) {
    TypeMotifAbsenceEleve M;
    FMotifs.InitialiserContenu(M);
    M.Libelle = ALibelle;
    M.OrigineCreation = AOrigine;
    return FMotifs.Creer(M);
  }
  Cardinal Absence(Cardinal AEleve, Cardinal ADebut, Cardinal AFin, Cardinal AMotif = 0) {
    TypeAbsenceEleve A;
    FAbsences.InitialiserContenu(A);
    A.NumeroEleve = AEleve;
    A.PlaceDebut = ADebut;
    A.PlaceFin = AFin;
    A.NumeroMotif = AMotif;
    A.NumeroProfesseur = FProf;
    return FAbsences.Creer(A);
  }

  TXiEleve_Base& FEleves = *test::TableEleves(*FBase);
  TXiMotifAbsenceEleve& FMotifs = *FBase->Table<TXiMotifAbsenceEleve>();
  TXiAbsenceEleve& FAbsences = *FBase->Table<TXiAbsenceEleve>();
  TXiDispense& FDispenses = *FBase->Table<TXiDispense>();
  Cardinal FAlice = 0, FBruno = 0, FProf = 0;
};

// Each built-in label gives its origin whatever its case; a leading blank, a label made whole
// and an accent the label lacks give the user's origin.
TEST(MotifsAbsenceEleve, LOrigineDUnLibelle) {
  for (Integer O = OCMAE_Expl_Infirmerie; O <= OCMAE_Expl_StageEntreprise; ++O) {
    const auto Origine = static_cast<TypeOrigineCreationMotifAbsenceEleve>(O);
    const String Libelle = TXiMotifAbsenceEleve::LibellePredefini(Origine);
    EXPECT_EQ(TXiMotifAbsenceEleve::OrigineDeLibelle(Libelle), Origine) << StringVersUtf8(Libelle);
  }
  struct TCas {
    const char16_t* Libelle;
    TypeOrigineCreationMotifAbsenceEleve Origine;
  };
  const TCas Cas[] = {
      {u"rdv cop", OCMAE_Expl_RDVCOP},
      {u"Sortie scolaire ou pédago", OCMAE_Utilisateur},
      {u" RDV COP", OCMAE_Utilisateur},
      {u"CONVOCATION ADMINISTRATIVE", OCMAE_Utilisateur},
      {u"", OCMAE_Utilisateur},
  };
  for (const TCas& C : Cas) EXPECT_EQ(TXiMotifAbsenceEleve::OrigineDeLibelle(C.Libelle), C.Origine) << StringVersUtf8(C.Libelle);
  EXPECT_EQ(TXiMotifAbsenceEleve::LibellePredefini(OCMAE_Expl_SortieScolaire), u"SORTIE SCOLAIRE OU PEDAGO");
  EXPECT_EQ(TXiMotifAbsenceEleve::CodePredefini(OCMAE_Expl_ReunionFSE), u"RF");
  EXPECT_EQ(TXiMotifAbsenceEleve::LibellePredefini(OCMAE_Utilisateur), u"");
}

// A student's absences come by first place whatever their order of creation, overlapping ones
// included; a new absence is outside the school and nothing else; an open one ends at the last
// place; a missing one raises.
TEST_F(AbsencesEleves, LesAbsencesDUnEleve) {
  const Cardinal Tard = Absence(FAlice, 40, 45);
  const Cardinal Tot = Absence(FAlice, 10, 42);
  const Cardinal Ouverte = Absence(FAlice, 50, TXiAbsenceEleve::cPlaceFinOuverte);
  Absence(FBruno, 10, 12);
  EXPECT_EQ(FAbsences.GetListeAbsencesDEleve(FAlice), (TCardinalDynArray{Tot, Tard, Ouverte}));
  EXPECT_EQ(FAbsences.GetListeAbsencesDeProfesseur(FProf).size(), 4u);
  const TypeAbsenceEleve A = FAbsences.Lire(Tot);
  EXPECT_TRUE(A.HorsEtablissement);
  EXPECT_FALSE(A.CauseSante || A.MotifRecevable || A.Reglee || A.EnvoyerLettre || A.EnvoyerSMS || A.EnvoyerLettreEntreprise);
  EXPECT_TRUE(FAbsences.EstAbsenceOuverte(Ouverte));
  EXPECT_FALSE(FAbsences.EstAbsenceOuverte(Tot));
  EXPECT_THROW(FAbsences.EstAbsenceOuverte(999), EExceptionArticleInexistant);
}

// Bad input through the checked operations: each refused with its error, no table changed.
TEST_F(AbsencesEleves, LesRefusNeChangentRien) {
  const Cardinal Divers = Motif(u"DIVERS", OCMAE_Expl_Divers);
  Motif(u"PERSO");
  Motif(u"AUTRE");  // two of the user's origin
  Absence(FAlice, 10, 12, Divers);
  const auto Dispense = [&](TDateTime ADebut, TDateTime AFin) {
    return FDispenses.Creer({0, FAlice, FMaths, ADebut, AFin, u"Certificat"});
  };
  Dispense(46000, 46030);
  Dispense(46031, 46060);  // another period of the same subject
  const auto Etat = [&] {
    return std::vector<Cardinal>{FMotifs.NombreArticles(), FAbsences.NombreArticles(), FDispenses.NombreArticles(),
                                 FAbsences.Lire(FAbsences.GetListeAbsencesDEleve(FAlice)[0]).PlaceFin};
  };
  const std::vector<Cardinal> Avant = Etat();
  struct TCas {
    const char* Nom;
    std::function<void()> Action;
    bool Referencement;  // refused by the references' check, else by a unique key
  };
  const TCas Cas[] = {
      {"a second absence of one student at one place", [&] { Absence(FAlice, 10, 20); }, false},
      {"an absence without a student", [&] { Absence(0, 30, 31); }, true},
      {"an absence of a missing reason", [&] { Absence(FBruno, 30, 31, 999); }, true},
      {"a second reason of one label", [&] { Motif(u"PERSO"); }, false},
      {"a second reason of one built-in origin", [&] { Motif(u"DIVERS BIS", OCMAE_Expl_Divers); }, false},
      {"a second identical exemption", [&] { Dispense(46000, 46030); }, false},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    if (C.Referencement) {
      EXPECT_THROW(C.Action(), EExceptionReferencementInvalide);
    } else {
      EXPECT_THROW(C.Action(), EExceptionCreationImpossible);
    }
    EXPECT_EQ(Etat(), Avant);
  }
}

}  // namespace
}  // namespace qv
