// The contact media as a table and on a stored school base: a label once per sending flag, one
// built-in medium per origin and flag, the origin of a label, the layout each base gets, a
// current record of a real base file kept as its byte fixture, the older records' origins from
// their labels, and the twelve built-in media.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/communication/NetTableDor_Media.h"
#include "school/tables/communication/TableDor_Media.h"

namespace qv {
namespace test {
namespace {

using MediasStockes = StoreTest;

Cardinal Media(TXiMedia& ATable, const String& ALibelle, bool AEnvoi, TypeOrigineCreationMedia AOrigine = OCM_Utilisateur) {
  TypeMedia M{};
  ATable.InitialiserContenu(M);
  M.Libelle = ALibelle;
  M.Envoi = AEnvoi;
  M.OrigineCreation = AOrigine;
  return ATable.Creer(M);
}

TEST_F(MediasStockes, LesClesEtLesMediasPredefinisDeLaTable) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  TXiMedia& T = *Base.Xi().Table<TXiMedia>();
  const Cardinal Envoye = Media(T, u"Visite", true), Recu = Media(T, u"Visite", false);
  EXPECT_NE(Envoye, Recu);
  EXPECT_ANY_THROW(Media(T, u"Visite", true));
  EXPECT_EQ(T.GetNumeroMediaInitial(OCM_Utilisateur, true), 0u);
  const Cardinal Lettre = Media(T, u"Lettre", true, OCM_Pre_Lettre);
  EXPECT_ANY_THROW(Media(T, u"Lettre 2", true, OCM_Pre_Lettre));  // one built-in medium per origin and flag
  EXPECT_NE(Media(T, u"Lettre 2", false, OCM_Pre_Lettre), 0u);
  EXPECT_EQ(T.GetNumeroMediaLettre(), Lettre);
  EXPECT_EQ(T.GetNumeroMediaSMS(), 0u);
  EXPECT_TRUE(T.EstModifiable(Envoye) && T.EstSupprimable(Envoye));
  EXPECT_FALSE(T.EstModifiable(Lettre) || T.EstSupprimable(Lettre) || T.EstSupprimable(999));

  const std::pair<const char16_t*, TypeOrigineCreationMedia> Cas[] = {
      {u"téléphone", OCM_Pre_Telephone}, {u"Telephone", OCM_Utilisateur}, {u"Courriel", OCM_Utilisateur},
      {u"e-mail", OCM_Pre_Mail},         {u"SMS", OCM_Pre_SMS},           {u"Courrier", OCM_Pre_Lettre}};
  for (const auto& [Libelle, Origine] : Cas)
    EXPECT_EQ(TXiMedia::OrigineCreationDeLibelle(Libelle), Origine) << StringVersUtf8(Libelle);
}

TEST_F(MediasStockes, ChaqueBaseALeLayoutDeSonProduitEtDeSaVersion) {
  VerifierLayouts({
      {u"MEDIA", PQV_VELTRAC, {10, 5}, u"TNetActionDeSuiviDastrelVLTAvant11_0_0", 44, true},
      {u"MEDIA", PQV_VELTRAC, {10, 5}, u"TNetActionDeSuiviVLTAvant11_0_0", 40},
      {u"MEDIA", PQV_VELTRAC, {19, 0}, u"TNetMediaVLTAvantDorvan", 69},
      {u"MEDIA", PQV_KRT, {19, 0}, u""},
      {u"MEDIA", PQV_DORVAN, {19, 0}, u""},
      {u"MEDIA", PQV_VELTRAC, {21}, u"TNetMedia", 14},
      {u"MEDIA", PQV_KRT, {21}, u"TNetMedia", 14},
  });
}

TEST_F(MediasStockes, UneBaseFichierRelitLeMediaALIdentique) {
  const TBytes Octets = TOctetsBloc().C(CanariArticle).C(70).Octet(OCM_Utilisateur).Chaine(u"Vis").Chaine(u"Visite").B(true).Octets();
  VerifierAllerRetourFichier(
      FDossier.Fichier("media.vlt"), {{u"MEDIA", Octets}}, [](TBaseDorEssai&) {}, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& Relue) {
        const TypeMedia M = LuParIdent<TXiMedia>(Relue, 70);
        EXPECT_EQ(M.Code, u"Vis");
        EXPECT_EQ(M.Libelle, u"Visite");
        EXPECT_TRUE(M.Envoi);
        EXPECT_EQ(Relue.Xi().Table<TXiMedia>()->NombreArticles(), 13);  // with the twelve built-in ones
      });
}

// The older media hold no origin: their label gives it, ignoring case.
TEST_F(MediasStockes, LesMediasAnciensTirentLeurOrigineDeLeurLibelle) {
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {15});
    TOctetsBloc O;
    O.C(CanariArticle).C(5);
    ChaineCourte<25>(ChaineCourte<5>(O, u"M"), u"e-mail").B(true);
    O.C(CanariArticle).C(6);
    ChaineCourte<25>(ChaineCourte<5>(O, u"A"), u"Autre").B(false);
    LireSansErreur(Base, u"MEDIA", O.Octets(), 2);
    EXPECT_EQ(LuParIdent<TXiMedia>(Base, 5).OrigineCreation, OCM_Pre_Mail);
    EXPECT_EQ(LuParIdent<TXiMedia>(Base, 6).OrigineCreation, OCM_Utilisateur);
    EXPECT_EQ(LuParIdent<TXiMedia>(Base, 6).Code, u"A");
  }
  {  // the teacher edition below 11: aligned, ANSI texts, the order kept
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5}, true);
    TOctetsBloc O;
    O.C(8).C(3);
    ChaineCourteAnsi<25>(ChaineCourteAnsi<5>(O, u"T"), u"TÉLÉPHONE").B(true).Octet(0).Octet(0).Octet(0);
    ASSERT_EQ(O.Octets().size(), 44u);
    LireSansErreur(Base, u"MEDIA", O.Octets());
    const TypeMedia M = LuParIdent<TXiMedia>(Base, 8);
    EXPECT_EQ(M.OrigineCreation, OCM_Pre_Telephone);
    EXPECT_EQ(M.Ordre, 3u);
    EXPECT_TRUE(M.Envoi);
  }
}

// Twelve built-in media on a new base, none more on a second turn nor on a read-only base; a
// built-in medium a user renamed is not made again.
TEST_F(MediasStockes, LesDouzeMediasPredefinis) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  TXiMedia& T = *Base.Xi().Table<TXiMedia>();
  Base.Xi().InitialiserArticlesInitiaux(&TXiMedia::Classe(), false);
  EXPECT_EQ(T.NombreArticles(), 12);
  const Cardinal Fax = T.GetNumeroMediaInitial(OCM_Pre_Fax, false);
  ASSERT_NE(Fax, 0u);
  EXPECT_EQ(T.Lire(Fax).Code, u"Fax");
  EXPECT_NE(T.GetNumeroMediaSMS(), 0u);
  TypeMedia Renomme = T.Lire(Fax);
  Renomme.Libelle = u"Télécopie";
  T.ModifierArticleSansControle(Fax, Renomme);
  Base.Xi().InitialiserArticlesInitiaux(&TXiMedia::Classe(), false);
  EXPECT_EQ(T.NombreArticles(), 12);

  TBaseDorEssai Lue;
  Lue.Charger(PQV_VELTRAC, {21});
  Lue.Xi().InitialiserArticlesInitiaux(&TXiMedia::Classe(), true);
  EXPECT_EQ(Lue.Xi().Table<TXiMedia>()->NombreArticles(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
