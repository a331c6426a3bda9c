// The guardians' tables: a new guardian's defaults, the unique and filtered indexes, the lookups
// by names and address, the address comparison and the references that protect what guardians
// and links use.
#include "tests/school/tables/communication/AideResponsables.h"


namespace qv {
namespace test {
namespace {

using TablesResponsables = BaseResponsables;

// Creates guardians, addresses, professions and student links through the fixture's helpers, then
// checks which records the tables refuse and what their lookups return. Refusals come from unique
// keys, some of which leave out a value meaning none, and from references that keep a record in
// use from being deleted. Lookups of a single record answer 0 when nothing fits, and those of
// several give a list that may be empty. The link tests build on the rank of a guardian, where 1
// and 2 are the legal ones.
TEST_F(TablesResponsables, NouveauResponsableEtIdPrv) {
  TypeResponsable R;
  Responsables().InitialiserContenu(R);
  EXPECT_TRUE(R.EstExtrait);
  EXPECT_TRUE(R.DestinataireInfosGenerales);
  EXPECT_EQ(R.IdPrv, cIdPrvResponsableAucun);

  // Two guardians without IdPrv are accepted; a second one with the same other IdPrv is refused.
  const Cardinal A = Responsable(u"Marin"), B = Responsable(u"Morel");
  EXPECT_NE(A, 0u);
  EXPECT_NE(B, 0u);
  // Two guardians hold this value at this point, yet the lookup answers 0: it stands for no IdPrv
  // and is not a key to search by.
  EXPECT_EQ(Responsables().GetNumeroParIdPrv(cIdPrvResponsableAucun), 0u);
  TypeResponsable C = ModeleResponsable(u"Petit");
  C.IdPrv = 42;
  const Cardinal LPetit = Responsables().Creer(C);
  EXPECT_EQ(Responsables().GetNumeroParIdPrv(42), LPetit);
  EXPECT_EQ(Responsables().GetNumeroParIdPrv(43), 0u);
  TypeResponsable D = ModeleResponsable(u"Durand");
  D.IdPrv = 42;
  EXPECT_ANY_THROW(Responsables().Creer(D));
}

TEST_F(TablesResponsables, NomsCiviliteEtAdresse) {
  const Cardinal LRue = Adresse(u"1 rue Haute"), LAutre = Adresse(u"2 rue Basse");
  const Cardinal A = Responsable(u"Lefèvre", u"Hélène", LRue);
  // The same names with another address record are accepted, with the same one refused.
  EXPECT_NE(Responsable(u"Lefèvre", u"Hélène", LAutre), 0u);
  // The address counts by its record number, which is why the helper's other address was accepted
  // just above.
  EXPECT_ANY_THROW(Responsable(u"Lefèvre", u"Hélène", LRue));

  // Found ignoring case, accents and surrounding blanks only with the flag.
  EXPECT_EQ(Responsables().GetNumeroParNomPrenomsCiviliteAdresse(u" LEFEVRE", u"helene ", u"1 RUE haute ", 0, true), A);
  EXPECT_EQ(Responsables().GetNumeroParNomPrenomsCiviliteAdresse(u" LEFEVRE", u"helene ", u"1 RUE haute ", 0, false), 0u);
  EXPECT_EQ(Responsables().GetNumeroParNomPrenomsCiviliteAdresse(u"Lefèvre", u"Hélène", u"1 rue Haute", 0, false), A);
  EXPECT_EQ(Responsables().GetNumeroParNomPrenomsCiviliteAdresse(u"Lefèvre", u"Hélène", u"3 rue Haute", 0, true), 0u);
  // Both guardians of that name are listed, since the address plays no part in this lookup.
  EXPECT_EQ(Responsables().GetListeNumerosParNomPrenoms(u"LEFEVRE", u"HELENE", true).size(), 2u);
  EXPECT_EQ(Responsables().GetListeNumerosParNomPrenoms(u"Lefèvre", u"Hélène", false).size(), 2u);
  EXPECT_TRUE(Responsables().GetListeNumerosParNomPrenoms(u"Lefevre", u"Helene", false).empty());
}

TEST_F(TablesResponsables, SansAdresseEtAdresseDifferente) {
  const Cardinal LSans = Responsable(u"Sans");
  // A guardian without an address must answer as a new address record would, so the expected
  // permissions are read from its defaults and not written here.
  TypeCoordonnees LDefaut;
  Adresses().InitialiserContenu(LDefaut);
  EXPECT_EQ(Responsables().GetAdresse1(LSans), u"");
  EXPECT_EQ(Responsables().GetNumeroVille(LSans), 0u);
  EXPECT_EQ(Responsables().SMSAutorise(LSans), LDefaut.SMSAutorise);
  EXPECT_EQ(Responsables().CourrierPapierAutorise(LSans), LDefaut.CourrierPapierAutorise);

  const Cardinal A = Responsable(u"A", u"Jean", Adresse(u"1 rue Haute", u"75001"));
  const Cardinal B = Responsable(u"B", u"Jean", Adresse(u" 1 RUE HAUTE", u"75001"));
  const Cardinal C = Responsable(u"C", u"Jean", Adresse(u"1 rue Haute", u"75002"));
  // The comparison is not symmetric. When the second guardian has no address the answer is false,
  // but when only the first lacks one it is true. B differs from A only by case and a leading
  // blank, which do not count; C has the same street with postcode 75002 instead of 75001, which
  // does.
  struct TCas {
    Cardinal FPremier, FSecond;
    bool FDifferente;
  } Cas[] = {{A, LSans, false}, {LSans, A, true}, {A, B, false}, {A, C, true}, {C, A, true}};
  for (const TCas& X : Cas)
    EXPECT_EQ(Responsables().AdresseDifferente(X.FPremier, X.FSecond), X.FDifferente) << X.FPremier << " " << X.FSecond;
}

TEST_F(TablesResponsables, ProfessionUtiliseeNonSupprimable) {
  TypeProfession P{};
  P.LibelleLong = u"Boulanger";
  // The lambda runs after LBoulanger is set and changes the label in the shared P. P therefore
  // still reads "Cadre" afterwards, and creating it once more is the duplicate refused below.
  const Cardinal LBoulanger = Professions().Creer(P), LCadre = [&] {
    P.LibelleLong = u"Cadre";
    return Professions().Creer(P);
  }();
  EXPECT_ANY_THROW(Professions().Creer(P));  // unique long label
  EXPECT_EQ(Professions().GetNumeroParLibelleLong(u"Cadre"), LCadre);
  TypeSituation S{};
  S.LibelleLong = u"Marié";
  const Cardinal LMarie = Situations().Creer(S);
  TypeRelationProfessionSituation PS{};
  PS.NumeroProfession = LCadre;
  PS.NumeroSituation = LMarie;
  const Cardinal LLien = ProfessionsSituations().Creer(PS);
  EXPECT_EQ(ProfessionsSituations().GetNumeroRelation(LCadre, LMarie), LLien);
  EXPECT_EQ(ProfessionsSituations().GetListeNumerosDeSituation(LMarie), TCardinalDynArray{LLien});

  TypeResponsable R = ModeleResponsable(u"Pain");
  R.NumeroProfession = LBoulanger;
  Responsables().Creer(R);
  // Each profession is held by another table: Boulanger by the guardian and Cadre by the link with
  // a situation. Either reference is enough to prevent the deletion.
  EXPECT_ANY_THROW(Professions().Supprimer(LBoulanger));
  EXPECT_ANY_THROW(Professions().Supprimer(LCadre));
  EXPECT_TRUE(Professions().ArticleExiste(LBoulanger));
  EXPECT_TRUE(Professions().ArticleExiste(LCadre));
}

using LiensEleveResponsable = BaseResponsables;

TEST_F(LiensEleveResponsable, UniciteEtRangsLegaux) {
  const Cardinal E1 = Eleve(u"Un"), E2 = Eleve(u"Deux");
  const Cardinal R1 = Responsable(u"R1"), R2 = Responsable(u"R2"), R3 = Responsable(u"R3"), R4 = Responsable(u"R4");
  // The links are made with ranks 2, 0 and 1, so a list sorted by rank cannot be mistaken for one
  // in order of creation.
  const Cardinal L2 = Relation(E1, R1, 2), L0 = Relation(E1, R2, 0), L1 = Relation(E1, R3, 1);
  EXPECT_ANY_THROW(Relation(E1, R1, 0));  // the same student and guardian
  EXPECT_ANY_THROW(Relation(E1, R4, 1));  // a second first legal guardian
  EXPECT_NE(Relation(E2, R4, 1), 0u);     // the same rank for another student
  EXPECT_NE(Relation(E1, R4, 0), 0u);     // any number of rank 0

  // Several guardians of a student may have rank 0, so it designates no single link and the answer
  // is 0. The list lookup below returns both of them.
  EXPECT_EQ(Relations().GetNumeroRelationParRang(E1, 0), 0u);
  EXPECT_EQ(Relations().GetNumeroRelationParRang(E1, 2), L2);
  EXPECT_EQ(Relations().GetResponsablesDElevePourRang(E1, 0), (TCardinalDynArray{R2, R4}));
  // Expected by rank: the two links of rank 0, then 1, then 2. The link of R4 was created inside
  // an expectation that did not keep its number, so it is looked up here.
  const TCardinalDynArray LAttendu{L0, Relations().GetNumeroRelation(E1, R4), L1, L2};
  EXPECT_EQ(Relations().GetListeRelationsResponsablesLegaux(E1), LAttendu);
  EXPECT_EQ(Relations().GetNumeroResponsableLegal1(E1), R3);
  EXPECT_EQ(Relations().GetResponsablesDEleve(E1), (TCardinalDynArray{R1, R2, R3, R4}));
  // R4 is linked to both students, but with rank 0 for E1, so only E2 counts.
  EXPECT_EQ(Relations().GetElevesDontResponsableLegal(R4), TCardinalDynArray{E2});
  // E1 has guardians of ranks 1 and 2. E2 has only rank 1, and the new student has no link at all;
  // both give false.
  EXPECT_TRUE(Relations().ADeuxResponsablesLegaux(E1));
  EXPECT_FALSE(Relations().ADeuxResponsablesLegaux(E2));
  EXPECT_FALSE(Relations().ADeuxResponsablesLegaux(Eleve(u"Trois")));

  // A guardian who still has a link is not deleted.
  EXPECT_ANY_THROW(Responsables().Supprimer(R1));
  EXPECT_TRUE(Responsables().ArticleExiste(R1));
}

TEST_F(LiensEleveResponsable, AucunResponsableJoignableParSMS) {
  const Cardinal E = Eleve(u"Un");
  TypeCoordonnees C;
  Adresses().InitialiserContenu(C);
  // The number and the permission are both set, so the only thing still missing for this guardian
  // is the flag on his link to the student.
  C.SMSAutorise = true;
  C.TelephonePortable.Numero = u"0600000000";
  const Cardinal LJoignable = Responsable(u"Mobile", u"Jean", Adresses().Creer(C));
  EXPECT_TRUE(Relations().AucunResponsableJoignableParSMS(E));  // no guardian
  const Cardinal L = Relation(E, LJoignable);
  EXPECT_TRUE(Relations().AucunResponsableJoignableParSMS(E));  // he does not receive the student's information
  TypeRelationEleveResponsable R = Relations().Lire(L);
  // The flag belongs to the link, not to the guardian, so the link is read, changed and written
  // back. It alone turns the answer to false.
  R.DestinataireInfosEleve = true;
  Relations().Modifier(L, R);
  EXPECT_FALSE(Relations().AucunResponsableJoignableParSMS(E));
}

}  // namespace
}  // namespace test
}  // namespace qv
