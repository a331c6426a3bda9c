// The print definitions: paths, keys and their option trees, the printer check and the server's
// named prints.
#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "print/DefinitionImpression.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {
namespace {

// The message boxes shown, as "title|message".
class DefinitionImpression : public ::testing::Test {
 protected:
  // The message handler is one shared slot, so the current one is kept in FAncien before it is
  // replaced. The replacement captures this fixture and must not outlive it, which is why TearDown
  // puts the old one back.
  void SetUp() override {
    FAncien = AfficheurMessage();
    AfficheurMessage() = [this](bool, const String& AMessage, const String& ATitre, Byte, Byte, IControleAffichage*,
                                bool, bool) {
      Messages.push_back(ATitre + u"|" + AMessage);
      return Integer(0);
    };
  }
  void TearDown() override { AfficheurMessage() = FAncien; }

  std::vector<String> Messages;
  // Read when a printer count is asked for, not when the closure is made, so a test may change it
  // after building its definition object.
  Integer NbImprimantes = 0;
  std::function<Integer()> Imprimantes() {
    return [this] { return NbImprimantes; };
  }

 private:
  TAfficheurMessage FAncien;
};

// In the "title|message" form that the SetUp handler records.
const String CAucuneImprimante = u"Impression impossible !|Aucune imprimante n'est disponible";

TEST_F(DefinitionImpression, CheminsConstruitsEtDecoupes) {
  TRef<TDefinitionImpression> D = Creer<TDefinitionImpression>();
  EXPECT_EQ(D->ConstruireChemin({}), u"");
  EXPECT_EQ(D->ConstruireChemin({u" Listes ", u"Eleves"}), u"Listes.Eleves");
  // The path is cut at the dots, the pieces are trimmed and the blank ones dropped: " Listes ",
  // "", " Eleves " and " " leave two.
  EXPECT_EQ(D->DecouperChemin(u" Listes .. Eleves . "), (std::vector<String>{u"Listes", u"Eleves"}));
  EXPECT_EQ(D->DecouperChemin(u""), std::vector<String>{});
}

TEST_F(DefinitionImpression, ClesEtArbres) {
  TRef<TDefinitionImpression> D = Creer<TDefinitionImpression>();
  // The name ImpAucunePropriete stands for "no options" and is refused as a key, like the empty
  // name. A second declaration of a known key also answers false.
  EXPECT_FALSE(D->DeclarerCle(u"ImpAucunePropriete"));
  EXPECT_FALSE(D->DeclarerCle(u""));
  EXPECT_TRUE(D->DeclarerCle(u"Liste"));
  EXPECT_FALSE(D->DeclarerCle(u"Liste"));
  EXPECT_TRUE(D->DeclarerCle(u"Jamais"));
  // A tree is made on demand for declared keys; the reserved name and an undeclared one give null.
  EXPECT_EQ(D->Proprietes(u"ImpAucunePropriete"), nullptr);
  EXPECT_EQ(D->Proprietes(u"Inconnue"), nullptr);

  TProprietes* P = D->Proprietes(u"Liste");
  ASSERT_NE(P, nullptr);
  EXPECT_EQ(D->Proprietes(u"Liste"), P);  // made once, kept
  P->Ajouter(u"Taille", TProprietes::TypeValeurProp::DepuisInteger(12));
  // A copy per key that has a tree; the key never used is absent.
  std::unique_ptr<TProprietes> Tout = D->CopieDesProprietes();
  EXPECT_EQ(Tout->Get(u"Liste.Taille", Integer(0)), 12);
  // Jamais was declared but its tree was never asked for, so the lookup falls back to the default
  // given, -1.
  EXPECT_EQ(Tout->Get(u"Jamais.Taille", Integer(-1)), -1);
  // The copy is a snapshot: the tree moves on to 14 while the copy still answers 12.
  P->Affecter(u"Taille", TProprietes::TypeValeurProp::DepuisInteger(14));
  EXPECT_EQ(Tout->Get(u"Liste.Taille", Integer(0)), 12);

  // The trees go, the keys stay.
  D->Reinitialiser();
  // P is not used past the reset. The tree is asked for afresh, and the default 0 shows that the
  // 14 went with the old one.
  TProprietes* Nouveau = D->Proprietes(u"Liste");
  ASSERT_NE(Nouveau, nullptr);
  EXPECT_EQ(Nouveau->Get(u"Taille", Integer(0)), 0);
  EXPECT_FALSE(D->DeclarerCle(u"Liste"));
}

// A print screen that writes down what it was given.
struct TFormeEssai : TFormeImpression {
  // The journal belongs to the test and is held by reference, so it can still be read once the
  // screen is gone.
  explicit TFormeEssai(std::vector<String>& AJournal) : Journal(AJournal) {}
  void AffecterDefinition(const std::vector<String>& AIDs, TProprietes* AProprietes, const String& ACle,
                          Integer AParam) override {
    // Builds one string per call, the identifiers each followed by "/", then the key, then whether
    // a tree came, then the parameter: "Listes/Eleves/CleEleves+arbre5".
    String S;
    for (const String& I : AIDs) S += I + u"/";
    Journal.push_back(S + ACle + (AProprietes ? u"+arbre" : u"-arbre") + (AParam == 5 ? u"5" : u"?"));
  }
  void AfficherModal() override { Journal.push_back(u"modal"); }
  std::vector<String>& Journal;
};

TEST_F(DefinitionImpression, ImprimerUneDefinition) {
  TRef<TDefinitionImpression> D = Creer<TDefinitionImpression>(Imprimantes());
  std::vector<String> Journal;
  D->DeclarerDefinition([&] { return std::make_unique<TFormeEssai>(Journal); }, {u"Listes", u"Eleves"}, u"CleEleves");
  D->DeclarerDefinitionListe([&] { return std::make_unique<TFormeEssai>(Journal); }, {u"Sans"}, 3,
                             u"ImpAucunePropriete");
  // The list ordinal is the one given at declaration, and -1 for a definition declared without
  // one.
  EXPECT_EQ(D->Definition(u"Sans")->OrdEnumereListe, 3);
  EXPECT_EQ(D->Definition(u"Listes.Eleves")->OrdEnumereListe, -1);
  EXPECT_TRUE(D->Definition(u"Listes.Eleves")->EstDansIDs(u"Eleves"));
  EXPECT_FALSE(D->Definition(u"Listes.Eleves")->EstDansIDs(u"eleves"));
  EXPECT_FALSE(D->DeclarerCle(u"CleEleves"));  // registered with its definition

  // No printer: refused with the message, no screen.
  EXPECT_FALSE(D->ImprimerDefinition({u"Listes", u"Eleves"}, 5));
  EXPECT_EQ(Messages, std::vector<String>{CAucuneImprimante});
  EXPECT_TRUE(Journal.empty());

  NbImprimantes = 1;
  // An unknown path is refused silently: the message count checked below is still 1, from the
  // refusal for want of a printer.
  EXPECT_FALSE(D->ImprimerDefinition({u"Listes", u"Autre"}, 5));
  // The path pieces are trimmed before the lookup, so stray spaces still find Listes.Eleves.
  EXPECT_TRUE(D->ImprimerDefinition({u" Listes", u"Eleves "}, 5));
  EXPECT_TRUE(D->ImprimerDefinition({u"Sans"}, 5));
  EXPECT_EQ(Journal, (std::vector<String>{u"Listes/Eleves/CleEleves+arbre5", u"modal", u"Sans/ImpAucunePropriete-arbre5",
                                          u"modal"}));
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_FALSE(D->LancerImpression(u"ImpressionCompteur", 0));  // the base class runs no named print
}

TEST_F(DefinitionImpression, ImpressionsNommeesDuServeur) {
  struct TCas {
    const char16_t* Identifiant;
    Integer Imprimantes;
    bool Attendu;
    const char16_t* Lance;  // the hook run, or none
    bool Message;           // the printer message shown
  };
  // MailAssistance runs without a printer, while ImpressionCompteur needs one. An unknown name
  // gives the printer message when there is none, so that check comes before the name is refused;
  // with two printers it is refused without a message.
  for (const TCas& C : {TCas{u"ImpressionCompteur", 0, false, u"", true}, TCas{u"ImpressionCompteur", 1, true, u"C", false},
                        TCas{u"MailAssistance", 0, true, u"M", false}, TCas{u"Inconnu", 0, false, u"", true},
                        TCas{u"Inconnu", 2, false, u"", false}}) {
    Messages.clear();
    NbImprimantes = C.Imprimantes;
    TRef<TDefinitionImpressionServeur> D = Creer<TDefinitionImpressionServeur>(Imprimantes());
    String Lance;
    // The hooks append rather than assign, so a hook run twice would leave "CC" and fail the
    // comparison.
    D->ImpressionCompteur = [&] { Lance += u"C"; return true; };
    D->MailAssistance = [&] { Lance += u"M"; return true; };
    EXPECT_EQ(D->LancerImpression(C.Identifiant, 0), C.Attendu) << StringVersUtf8(C.Identifiant);
    EXPECT_EQ(Lance, C.Lance) << StringVersUtf8(C.Identifiant);
    EXPECT_EQ(Messages.size(), C.Message ? 1u : 0u) << StringVersUtf8(C.Identifiant);
  }
}

}  // namespace
}  // namespace qv
