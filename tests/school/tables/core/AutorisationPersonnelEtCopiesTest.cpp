// Staff rights profiles and the copies of the users base's groups and users: the unique label,
// a new profile's rights, the protected built-in profile, and the lookups of the copies.
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Exercises three tables on their own, with no base around them: profiles of staff rights, then
// local copies of user groups and of users. The two creating helpers fill a record and pass it to
// Creer, so the table's own checks run on the article and a refusal shows as an exception. The
// profile helper starts from InitialiserContenu, the group helper from a zeroed record. The user
// table depends on the group table, which it receives in its constructor, and its references are
// declared before the first user is created.
Cardinal CreerProfil(TXiAutorisationPersonnel& ATable, const char16_t* ALibelle,
                     TypeOrigineCreationAutorisationPersonnel AOrigine = OCAPe_Utilisateur) {
  TypeAutorisationPersonnel P;
  ATable.InitialiserContenu(P);
  P.Libelle = ALibelle;
  P.OrigineCreation = AOrigine;
  return ATable.Creer(P);
}

TEST(AutorisationPersonnel, UnNouveauProfilSaisitLesAbsencesEtLaFeuilleDAppelEtLitLesActualites) {
  TXiAutorisationPersonnel LTable;
  TypeAutorisationPersonnel P;
  // Two rights are switched on beforehand, so the comparisons of whole headings below fail if
  // InitialiserContenu only adds its defaults to what is there.
  P.Autorisations[MCP_Net].AutPunition.ConsulterRetenuesEtTIG = true;
  P.Autorisations[MCP_Net].AutCompetence.AccesPilier4 = true;
  LTable.InitialiserContenu(P);
  EXPECT_EQ(P.OrigineCreation, OCAPe_Utilisateur);
  // The expected headings start empty and turn on just the rights a new profile has. Both can
  // enter data, fill the roll call and read the news; Veltrac also gets absences and meal
  // absences.
  TypeRubriqueAutorisation Veltrac{}, Net{};
  Veltrac.SaisieAutorisee = Net.SaisieAutorisee = true;
  Veltrac.AutAbsence.AutoriserSaisie_Absence = Veltrac.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
  Veltrac.AutAbsence.AutoriserSaisie_FeuilleAppel = Net.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  Veltrac.AutVieEtablissement.ConsulterActualites = Net.AutVieEtablissement.ConsulterActualites = true;
  EXPECT_EQ(P.Autorisations[MCP_Veltrac], Veltrac);
  EXPECT_EQ(P.Autorisations[MCP_Net], Net);  // cleared first: nothing of before is left
  // One heading is 37 bytes, the two 74.
  EXPECT_EQ(InfoTypeDe(static_cast<TypeRubriqueAutorisation*>(nullptr))->FTailleStockee, 37);
}

TEST(AutorisationPersonnel, UnSecondLibelleEstRefuseEtLeProfilProtegeNeChangePas) {
  TXiAutorisationPersonnel LTable;
  const Cardinal LProfil1 = CreerProfil(LTable, u"Profil 1", OCAPe_Pre_Profil1);
  const Cardinal LAutre = CreerProfil(LTable, u"Surveillants");
  // The label already belongs to LAutre. The count of 2 on the next line shows that the refused
  // article left nothing behind.
  EXPECT_ANY_THROW(CreerProfil(LTable, u"Surveillants"));
  EXPECT_EQ(LTable.NombreArticles(), 2u);
  EXPECT_EQ(LTable.ProfilPredefini(), LProfil1);
  EXPECT_EQ(LTable.ChercherParLibelle(u"Surveillants"), LAutre);

  // The answer tells whether the call changed anything: true when the number becomes protected,
  // false when it already was.
  EXPECT_TRUE(LTable.ProtegerArticle(LProfil1));
  EXPECT_FALSE(LTable.ProtegerArticle(LProfil1));
  // LProfil1 is now both protected and the default profile. LAutre is neither, and must stay
  // modifiable and deletable.
  LTable.SetNumeroProfilParDefaut(LProfil1);
  EXPECT_FALSE(LTable.EstModifiable(LProfil1));
  EXPECT_FALSE(LTable.EstSupprimable(LProfil1));
  EXPECT_TRUE(LTable.EstModifiable(LAutre));
  EXPECT_TRUE(LTable.EstSupprimable(LAutre));

  // Emptying must also reset what is kept beside the articles. If a protected number survived and
  // were given out again, the new profile would be locked from the start.
  LTable.Vider();
  EXPECT_EQ(LTable.NumeroProfilParDefaut(), 0u);
  const Cardinal LNouveau = CreerProfil(LTable, u"Profil 1", OCAPe_Pre_Profil1);
  EXPECT_TRUE(LTable.EstSupprimable(LNouveau));  // the protected set went with the articles
}

Cardinal CreerGroupe(TXiCopieGroupeUtilisateur& ATable, const char16_t* ANom, Cardinal AOriginal) {
  TypeCopieGroupeUtilisateur G{};
  G.Nom = ANom;
  G.NumeroOriginal = AOriginal;
  return ATable.Creer(G);
}

TEST(CopiesUtilisateurs, DeuxCopiesDUnNomSontAccepteesEtNumeroDeNomPrefereLaCopieNonLiee) {
  TXiCopieGroupeUtilisateur LGroupes;
  const Cardinal LLiee = CreerGroupe(LGroupes, u"Direction", 7);
  EXPECT_EQ(LGroupes.NumeroDeNom(u"Direction"), LLiee);  // the only one, linked or not
  const Cardinal LLibre = CreerGroupe(LGroupes, u"Direction", 0);
  ASSERT_NE(LLibre, 0u);
  // The same name gave LLiee before the unlinked copy existed, so a number found by name must not
  // be kept across creations.
  EXPECT_EQ(LGroupes.NumeroDeNom(u"Direction"), LLibre);
  EXPECT_EQ(LGroupes.NumeroDeNom(u"Vie scolaire"), 0u);
  // An original has one linked copy; unlinked copies are not found by their 0.
  EXPECT_ANY_THROW(CreerGroupe(LGroupes, u"Autre", 7));
  EXPECT_EQ(LGroupes.NumeroDeNumeroOriginal(7), LLiee);
  EXPECT_EQ(LGroupes.NumeroDeNumeroOriginal(0), 0u);
  EXPECT_EQ(LGroupes.NumeroDeNumeroOriginal(8), 0u);
}

TEST(CopiesUtilisateurs, LaCopieDUnUtilisateurDesigneUneCopieDeGroupeExistante) {
  TXiCopieGroupeUtilisateur LGroupes;
  TXiCopieUtilisateur LUtilisateurs(&LGroupes);
  // Done before any user exists, so that the link to the group table is in place from the first
  // creation.
  LUtilisateurs.DeclarerReferences();
  const Cardinal LGroupe = CreerGroupe(LGroupes, u"Direction", 3);
  TypeCopieUtilisateur U{};
  U.Nom = u"DURAND";
  U.NumeroCopieGroupe = LGroupe;
  const Cardinal LDurand = LUtilisateurs.Creer(U);
  // U is reused: the second user keeps the group of the first, and the third keeps the name MARTIN
  // but drops both group and original.
  U.Nom = u"MARTIN";
  U.NumeroOriginal = 12;
  const Cardinal LMartin = LUtilisateurs.Creer(U);
  U.NumeroCopieGroupe = 0;
  U.NumeroOriginal = 0;
  const Cardinal LMartinLibre = LUtilisateurs.Creer(U);  // no group: allowed
  ASSERT_NE(LMartinLibre, 0u);
  // No group 99 was created, so the reference is refused, whereas the 0 used just before means no
  // group.
  U.NumeroCopieGroupe = 99;
  EXPECT_ANY_THROW(LUtilisateurs.Creer(U));
  EXPECT_EQ(LUtilisateurs.ListeDeCopieGroupe(LGroupe), (TCardinalDynArray{LDurand, LMartin}));
  EXPECT_EQ(LUtilisateurs.NumeroDeNumeroOriginal(12), LMartin);
  EXPECT_EQ(LUtilisateurs.NumeroDeNumeroOriginal(0), 0u);
  EXPECT_EQ(LUtilisateurs.NumeroDeNom(u"MARTIN"), LMartinLibre);  // the unlinked one of the two
  EXPECT_ANY_THROW(LGroupes.Supprimer(LGroupe));             // still referenced
}

}  // namespace
}  // namespace qv
