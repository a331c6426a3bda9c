/*
 * Checks how the flags of a status error decide what is done with it. Each error is built from a
 * message and a combination of flags, then handed to a recorder whose Traiter returns whether to
 * stop and fills two lists, the traced lines and the displayed ones. Further tests cover a
 * repeated message and the wrapping of a database error.
 */
#include "imports/engine/ErreurStatut.h"

#include <gtest/gtest.h>

#include "core/objets/ObjetInterfacable.h"

namespace qv {
namespace {

TEST(ErreurStatut, LesDrapeauxEtCeQuIlsFont) {
  struct TCas {
    TypeStatutErreur Statut;
    const char16_t* Message;
    Boolean Annulation, Arret;
    std::vector<String> Trace, Affiche;
  };
  // An error or a cancellation stops the work; a warning or a plain display does not. Displaying
  // also traces, even without SE_Tracer, and the prefix comes from the error or warning flag, so
  // SE_Afficher alone gives just "Fin".
  const std::vector<TCas> Cas = {
      {SE_Annulation, u"", true, true, {}, {}},
      {SE_Erreur, u"Classe inconnue", false, true, {}, {}},
      {SE_Erreur | SE_Annulation, u"Arrêt", true, true, {}, {}},
      {SE_Erreur | SE_Tracer, u"Classe inconnue", false, true, {u"ERREUR : Classe inconnue"}, {}},
      {SE_Avertissement | SE_Tracer, u"Salle ignorée", false, false, {u"WARNING : Salle ignorée"}, {}},
      {SE_Erreur | SE_Afficher, u"Base pleine", false, true, {u"ERREUR : Base pleine"}, {u"ERREUR : Base pleine"}},
      {SE_Avertissement | SE_Afficher, u"Doublon", false, false, {u"WARNING : Doublon"}, {u"WARNING : Doublon"}},
      {SE_Afficher, u"Fin", false, false, {u"Fin"}, {u"Fin"}},
  };
  for (const auto& C : Cas) {
    TRef<IErreurStatut> E = TErreurStatut::Creer(C.Message, C.Statut);
    EXPECT_TRUE(E->EstErreur()) << int(C.Statut);
    EXPECT_EQ(E->EstAnnulation(), C.Annulation) << int(C.Statut);
    EXPECT_EQ(E->GetMessage(), C.Message);
    TTraceErreursStatut T;
    EXPECT_EQ(T.Traiter(E.get()), C.Arret) << int(C.Statut);
    EXPECT_EQ(T.FTrace, C.Trace) << int(C.Statut);
    EXPECT_EQ(T.FAffiche, C.Affiche) << int(C.Statut);
  }
  // Reached through the error interface, as a receiver holds it.
  TRef<IErreur> Base(Construire<TErreurStatut>(u"x", SE_Avertissement));
  TRef<IErreurStatut> Statut = Supports<IErreurStatut>(Base.get());
  ASSERT_TRUE(Statut);
  EXPECT_TRUE(Statut->AvecAvertissement());
}

TEST(ErreurStatut, UneLigneAfficheeNEstPasRepetee) {
  TTraceErreursStatut T;
  for (Integer I = 0; I < 2; ++I) T.Traiter(TErreurStatut::Creer(u"Doublon", SE_Avertissement | SE_Afficher).get());
  T.Traiter(TErreurStatut::Creer(u"Autre", SE_Avertissement | SE_Afficher).get());
  // All three calls are traced; the display alone drops the second "Doublon".
  EXPECT_EQ(T.FTrace.size(), 3u);
  EXPECT_EQ(T.FAffiche, (std::vector<String>{u"WARNING : Doublon", u"WARNING : Autre"}));
}

TEST(ErreurStatut, DepuisErreurBase) {
  EXPECT_FALSE(TErreurStatut::DepuisErreurBase(nullptr, SE_Erreur));
  TRef<IErreur> Table(Construire<TErreur>(true, String(u"référence invalide")));
  TRef<IErreurStatut> E = TErreurStatut::DepuisErreurBase(Table.get(), SE_Erreur);
  ASSERT_TRUE(E);
  // The source error's own text, "référence invalide", does not come through: a general sentence
  // replaces it.
  EXPECT_EQ(E->GetMessage(), u"Erreur base de données");
  EXPECT_TRUE(E->AvecErreur());
  EXPECT_FALSE(E->ATracer());
}

}  // namespace
}  // namespace qv
