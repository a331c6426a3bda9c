#include "store/Type_ChaineCourte.h"

#include <gtest/gtest.h>

#include "core/serial/BinaryFormatter.h"
#include "core/base/Unicode.h"
#include "tests/support/core/config/JournauxEssai.h"

namespace qv {
namespace {

#define QV_CHAMPS_TypeEssaiPersonne(C) \
  C(Byte, Genre)                       \
  C(TypeChaineCourte5, Code)           \
  C(TypeChaineCourte20Ansi, Nom)       \
  C(Cardinal, Ident)
QV_ENREGISTREMENT(TypeEssaiPersonne)

template <class S>
TBytes Octets(const S& AValeur) {
  TBytes R(S::TailleOctets);
  AValeur.EcrireOctets(R.data());
  return R;
}

TEST(ChaineCourte, UnTexteEstCoupeALaCapaciteEtLaSuiteEstMiseAZero) {
  TypeChaineCourte5 Court(u"abcdef");
  EXPECT_EQ(Court.FLongueur, 5);
  EXPECT_EQ(Court.EnChaine(), u"abcde");

  Court = u"xy";
  EXPECT_EQ(Court.FLongueur, 2);
  EXPECT_EQ(Court.EnChaine(), u"xy");
  EXPECT_EQ(Court.FCaracteres[2], 0);
  EXPECT_EQ(Court.FCaracteres[3], 0);
  EXPECT_EQ(Court.FCaracteres[4], 0);

  TypeChaineCourteAnsi<4> Ansi(u"élèves");
  EXPECT_EQ(Ansi.FLongueur, 4);
  EXPECT_EQ(Ansi.EnChaine(), u"élèv");
  Ansi = u"é";
  EXPECT_EQ(Octets(Ansi), (TBytes{0x01, 0xE9, 0, 0, 0}));
}

// The capacity counts UTF-16 units: a character outside the basic plane takes two, and a cut
// may fall between them. Each value goes through its bytes unchanged; its field form is an
// ordinary string, in which a half pair left by the cut reads back as U+FFFD.
TEST(ChaineCourte, LaCapaciteSeCompteEnUnitesUtf16) {
  struct TCas {
    const char16_t* Texte;
    const char16_t* Attendu;
    const char16_t* AttenduChamp;
  };
  const TCas Cas[] = {
      {u"", u"", u""},
      {u"abcde", u"abcde", u"abcde"},
      {u"Montréal-Nord", u"Montr", u"Montr"},
      {u"abc\U0001F600", u"abc\U0001F600", u"abc\U0001F600"},  // 5 units: kept whole
      {u"abcd\U0001F600", u"abcd\xD83D", u"abcd\uFFFD"},       // 6 units: cut inside the pair
      {u"\U0001D11E\U0001D11Ez", u"\U0001D11E\U0001D11Ez", u"\U0001D11E\U0001D11Ez"},
      {u"\U0001D11E\U0001D11E\U0001D11E", u"\U0001D11E\U0001D11E\xD834", u"\U0001D11E\U0001D11E\uFFFD"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Texte));
    const TypeChaineCourte5 Valeur(C.Texte);
    const String Attendu(C.Attendu);
    EXPECT_EQ(Valeur.FLongueur, Attendu.size());
    EXPECT_EQ(Valeur.EnChaine(), Attendu);

    TypeChaineCourte5 DesOctets;
    DesOctets.LireOctets(Octets(Valeur).data());
    EXPECT_EQ(DesOctets, Valeur);

    TBinaryFormatter Formatter(nullptr, true);
    TypeChaineCourte5 Copie(Valeur);
    const TInfoType* Info = InfoType<TypeChaineCourte5>();
    Info->FSerialiseur(mSerialise, &Copie, &Formatter);
    Formatter.GetFlux()->SetPosition(0);
    TypeChaineCourte5 Lue(u"xxxxx");
    Info->FSerialiseur(mDeserialise, &Lue, &Formatter);
    EXPECT_EQ(Lue.EnChaine(), String(C.AttenduChamp));
  }
}

TEST(ChaineCourte, FormeStockeeOctetParOctetEtAllerRetour) {
  TypeChaineCourte5 Court(u"abc");
  EXPECT_EQ(Octets(Court), (TBytes{0x03, 0x00, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00, 0, 0, 0, 0}));
  TypeChaineCourte<3> Large(u"\u20AC\u00E9z");
  EXPECT_EQ(Octets(Large), (TBytes{0x03, 0x00, 0xAC, 0x20, 0xE9, 0x00, 0x7A, 0x00}));

  // Through a formatter, as one block, both kinds.
  TBinaryFormatter Formatter(nullptr, true);
  TypeChaineCourte255 Long(String(300, u'x'));
  TypeChaineCourte12Ansi Ansi(u"Saint-Étienne-du-Rouvray");
  EXPECT_EQ(Long.EcrireBloc(&Formatter), 512);
  EXPECT_EQ(Ansi.EcrireBloc(&Formatter), 13);
  Formatter.GetFlux()->SetPosition(0);
  TypeChaineCourte255 LongLu;
  TypeChaineCourte12Ansi AnsiLu;
  EXPECT_EQ(LongLu.LireBloc(&Formatter), 512);
  EXPECT_EQ(AnsiLu.LireBloc(&Formatter), 13);
  EXPECT_EQ(LongLu.EnChaine(), String(255, u'x'));
  EXPECT_EQ(AnsiLu.EnChaine(), u"Saint-Étienn");
  EXPECT_EQ(LongLu, Long);
  EXPECT_EQ(AnsiLu, Ansi);
}

TEST(ChaineCourte, UneLongueurStockeeAuDelaDeLaCapaciteNeDonnePasDeTexte) {
  TBytes Bloc(TypeChaineCourte30::TailleOctets, 0);
  Bloc[0] = 31;
  TypeChaineCourte30 Lue;
  Lue.LireOctets(Bloc.data());
  try {
    (void)Lue.EnChaine();
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), u"Une chaîne courte de taille 31 ne peut être traitée en tant que TypeChaineCourte30");
  }
  EXPECT_FALSE(Lue == u"");
  // The field-by-field form and the comparer never read past the capacity.
  EXPECT_EQ(Lue.TexteBorne().size(), 30u);

  TBytes BlocAnsi(TypeChaineCourte12Ansi::TailleOctets, 0x41);
  BlocAnsi[0] = 200;
  TypeChaineCourte12Ansi LueAnsi;
  LueAnsi.LireOctets(BlocAnsi.data());
  try {
    (void)LueAnsi.EnChaine();
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(),
              u"Une chaîne courte ANSI de taille 200 ne peut être traitée en tant que TypeChaineCourte12Ansi");
  }
}

TEST(ChaineCourte, AnsiAMemesOctetsQueLaChaineCompteeEtPasseEnLarge) {
  const TypeChaineCourte20Ansi Ansi(u"Lycée Émile Zola de Rennes");
  const TShortString<20> Comptee(u"Lycée Émile Zola de Rennes");
  TBytes OctetsComptee{Comptee.FLongueur};
  OctetsComptee.insert(OctetsComptee.end(), Comptee.FCaracteres.begin(), Comptee.FCaracteres.end());
  EXPECT_EQ(Octets(Ansi), OctetsComptee);
  EXPECT_EQ(TypeChaineCourte20Ansi(Comptee), Ansi);
  EXPECT_EQ(Ansi.EnShortString(), Comptee);

  const TypeChaineCourte20 Large = Ansi.EnLarge();
  EXPECT_EQ(Large.EnChaine(), u"Lycée Émile Zola de ");
}

TEST(ChaineCourte, SerialiseurTexteEtComparateurDeclares) {
  const TInfoType* Info = InfoType<TypeChaineCourte255>();
  ASSERT_NE(Info->FSerialiseur, nullptr);
  ASSERT_NE(Info->FComparateur, nullptr);
  ASSERT_NE(Info->FStringRepr, nullptr);

  // Field by field: an ordinary string; the empty one is four zero bytes.
  TBinaryFormatter Formatter(nullptr, true);
  TypeChaineCourte255 Vide;
  EXPECT_EQ(Info->FSerialiseur(mSerialise, &Vide, &Formatter), 4);
  TypeChaineCourte3 Court(u"abc");
  const TInfoType* InfoCourt = InfoType<TypeChaineCourte3>();
  InfoCourt->FSerialiseur(mSerialise, &Court, &Formatter);
  Formatter.EcrireChaine(u"abcdef");
  auto* Flux = static_cast<TMemoryStream*>(Formatter.GetFlux());
  EXPECT_EQ(TBytes(Flux->Octets().begin(), Flux->Octets().begin() + 11),
            (TBytes{0, 0, 0, 0, 3, 0, 0, 0, 0x61, 0x62, 0x63}));
  Flux->SetPosition(4);
  TypeChaineCourte3 Lu;
  InfoCourt->FSerialiseur(mDeserialise, &Lu, &Formatter);
  EXPECT_EQ(Lu, Court);
  InfoCourt->FSerialiseur(mDeserialise, &Lu, &Formatter);  // read back cut at the capacity
  EXPECT_EQ(Lu.EnChaine(), u"abc");

  // Text form: the text; read back cut.
  TypeChaineCourte5 Texte;
  const TInfoType* Info5 = InfoType<TypeChaineCourte5>();
  EXPECT_TRUE(Info5->FStringRepr->FromStrinRepr(&Texte, u"Bordeaux"));
  EXPECT_EQ(Info5->FStringRepr->ToStringRepr(&Texte), u"Borde");

  // Comparer: case ignored; equality with a text: exact.
  const TypeChaineCourte20 A(u"Dupont"), B(u"DUPONT"), C(u"Durand");
  const TInfoType* Info20 = InfoType<TypeChaineCourte20>();
  EXPECT_EQ(Info20->FComparateur(&A, &B), 0);
  EXPECT_LT(Info20->FComparateur(&A, &C), 0);
  EXPECT_TRUE(A == u"Dupont");
  EXPECT_FALSE(A == u"DUPONT");
  const TypeChaineCourte20Ansi AA(u"Dupont"), BA(u"DUPONT");
  EXPECT_EQ(InfoType<TypeChaineCourte20Ansi>()->FComparateur(&AA, &BA), 0);
}

TEST(ChaineCourte, UnEnregistrementLesPorteAvecLeurTailleStockee) {
  EXPECT_EQ(InfoType<TypeChaineCourte30>()->FNom, u"TypeChaineCourte30");
  EXPECT_EQ(InfoType<TypeChaineCourte30>()->FTailleStockee, 62);
  EXPECT_EQ(InfoType<TypeChaineCourte30>()->FAlignementStocke, 2);
  EXPECT_EQ(InfoType<TypeChaineCourte30Ansi>()->FNom, u"TypeChaineCourte30Ansi");
  EXPECT_EQ(InfoType<TypeChaineCourte30Ansi>()->FTailleStockee, 31);
  EXPECT_EQ(InfoType<TypeChaineCourte30Ansi>()->FAlignementStocke, 1);

  // Byte at 0; the wide string aligned on 2 (12 bytes); the ANSI string at 14 (21 bytes);
  // the Cardinal aligned on 4; the whole rounded up to 4.
  const TInfoType* Info = InfoType<TypeEssaiPersonne>();
  ASSERT_EQ(Info->FChamps->size(), 4u);
  EXPECT_EQ((*Info->FChamps)[1].FDecalageStocke, 2);
  EXPECT_EQ((*Info->FChamps)[2].FDecalageStocke, 14);
  EXPECT_EQ((*Info->FChamps)[3].FDecalageStocke, 36);
  EXPECT_EQ(Info->FTailleStockee, 40);

  TypeEssaiPersonne Personne;
  Personne.Nom = VersChaineCourte<TypeChaineCourte20Ansi>(u"Martin");
  EXPECT_TRUE(Personne.Nom == u"Martin");
}

// A stored length past the capacity names both numbers; the declared serialiser of a larger
// capacity feeds a smaller one, cut at its capacity.
TEST(ChaineCourte, UneLongueur17DansUneCapacite16LeveEtUne127LueEn45EstCoupee) {
  TBytes Bloc(TypeChaineCourte16::TailleOctets, 0);
  Bloc[0] = 17;
  TypeChaineCourte16 Lue;
  Lue.LireOctets(Bloc.data());
  try {
    (void)Lue.EnChaine();
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), u"Une chaîne courte de taille 17 ne peut être traitée en tant que TypeChaineCourte16");
  }

  const TypeChaineCourte25 Nom(u"Marie-Thérèse-Bernadette-Josephine");
  EXPECT_EQ(Nom.FLongueur, 25);
  EXPECT_EQ(Nom.EnChaine(), u"Marie-Thérèse-Bernadette-");

  String Long;
  for (int I = 0; I < 127; ++I) Long += static_cast<char16_t>(u'a' + I % 26);
  TypeChaineCourte127 Source(Long);
  TBinaryFormatter Formatter(nullptr, true);
  InfoType<TypeChaineCourte127>()->FSerialiseur(mSerialise, &Source, &Formatter);
  Formatter.GetFlux()->SetPosition(0);
  TypeChaineCourte45 Cible;
  InfoType<TypeChaineCourte45>()->FSerialiseur(mDeserialise, &Cible, &Formatter);
  EXPECT_EQ(Cible.FLongueur, 45);
  EXPECT_EQ(Cible.EnChaine(), Long.substr(0, 45));
}

// A stored record's text past its room is read cut, the cut in the event journal (an older file
// is read as it is), in both the field-by-field form and a block's length; while a guard watches
// the thread (a client's record), the guard is told where, how long and for what room instead.
TEST(ChaineCourte, UnTexteStockeAuDelaDeSaPlaceEstCoupeEtJournaliseOuSignaleALaGarde) {
  test::TJournauxEssaiPublies Journaux;
  TBinaryFormatter Formatter(nullptr, true);
  for (const char16_t* Texte : {u"Villeurbanne", u"Lyon", u"Saint-Étienne"}) Formatter.EcrireChaine(Texte);
  Formatter.GetFlux()->SetPosition(0);
  TypeChaineCourte8 Lue;
  InfoType<TypeChaineCourte8>()->FSerialiseur(mDeserialise, &Lue, &Formatter);
  EXPECT_EQ(Lue.EnChaine(), u"Villeurb");
  InfoType<TypeChaineCourte8>()->FSerialiseur(mDeserialise, &Lue, &Formatter);
  EXPECT_EQ(Lue.EnChaine(), u"Lyon");
  TypeChaineCourte8Ansi LueAnsi;
  InfoType<TypeChaineCourte8Ansi>()->FSerialiseur(mDeserialise, &LueAnsi, &Formatter);
  EXPECT_EQ(LueAnsi.EnChaine(), u"Saint-Ét");

  TBytes Bloc(TypeChaineCourte8::TailleOctets, 0x41);
  Bloc[0] = 20;
  Bloc[1] = 0;
  TypeChaineCourte8 Damagee;
  Damagee.LireOctets(Bloc.data());
  EXPECT_EQ(Damagee.TexteLu(), u"\u4141\u4141\u4141\u4141\u4141\u4141\u4141\u4141");
  EXPECT_EQ(Journaux->FEntrees,
            (std::vector<String>{u"Base|Avertissement|Texte stocké de 12 caractères coupé à 8||1",
                                 u"Base|Avertissement|Texte stocké de 13 caractères coupé à 8||1",
                                 u"Base|Avertissement|Texte stocké de 20 caractères coupé à 8||1"}));

  {
    TGardeTextesCourts Garde;
    (void)Damagee.TexteLu();
    Formatter.GetFlux()->SetPosition(0);
    InfoType<TypeChaineCourte8>()->FSerialiseur(mDeserialise, &Lue, &Formatter);  // the first one is kept
    ASSERT_TRUE(Garde.TexteCoupe());
    EXPECT_EQ(Garde.Adresse(), &Damagee);
    EXPECT_EQ(Garde.Longueur(), 20u);
    EXPECT_EQ(Garde.Capacite(), 8u);
  }
  EXPECT_EQ(Journaux->FEntrees.size(), 3u);
}

}  // namespace
}  // namespace qv
