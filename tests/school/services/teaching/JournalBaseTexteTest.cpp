// The texts of the base journal's entries: the operation's label with the base version after a
// conversion, the failure prefix and the complement; the date and application texts.
#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "school/services/teaching/JournalBase.h"
#include "school/services/teaching/ServiceInformationBase.h"
#include "school/tables/parameters/I_InformationApplicationVT.h"
#include "tests/support/school/services/core/AideBaseCourante.h"

namespace qv {
namespace {

// Only the main number is required; the others default to 0, so VersionBase(12) stands for
// 12.0.0.0.
TypeInfoBaseVersion VersionBase(Cardinal A, Cardinal B = 0, Cardinal C = 0, Cardinal D = 0) {
  TypeInfoBaseVersion V{};
  V.NoVersion = A;
  V.NoSousVersion = B;
  V.NoRelease = C;
  V.NoSousRelease = D;
  return V;
}

// The version as the application writes it with four numbers; its plain numbers when no
// application information is published.
String TexteVersion(const std::vector<Byte>& ANumeros, const String& AParDefaut) {
  // The expected text follows the published application information when there is some, so the
  // cases hold whether or not it is present.
  if (const TRef<IInformationApplication> Info = GetInformationApplicationGenerale()) {
    String T;
    Info->VersionEnTexte(CreerVersion(ANumeros), 4, T, String());
    return T;
  }
  return AParDefaut;
}

TEST(JournalBaseTexte, LibelleDUneEntree) {
  const String Echec = u" Echec de l'opération :";
  // The prefix starts with a blank and ends right at the colon: a failed STSWEB update without
  // complement reads " Echec de l'opération :Mise à jour depuis STSWEB".
  struct TCas {
    const char* Nom;
    Byte Operation;
    TypeInfoBaseResultatOperation Resultat;
    String Complement;
    TypeInfoBaseVersion Version;
    String Attendu;
  };
  // The version shows only after the conversion and the creation from an earlier base, and only if
  // its main number is not 0: version 0.5 adds nothing, and the KRT import ignores its version 9.
  // Values 68 and 200 give a single blank as label. A complement comes after one more blank, hence
  // the two blanks before X for 68.
  const std::vector<TCas> Cas = {
      {"failed conversion, version 9, complement", IBO_Conversion, IBR_Echec, u"disque plein", VersionBase(9, 1, 2, 3),
       Echec + u"Conversion de la base " + TexteVersion({9, 1, 2, 3}, u"9.1.2.3") + u" disque plein"},
      {"conversion, version 0", IBO_Conversion, IBR_Ok, u"", VersionBase(0, 5), u"Conversion de la base"},
      {"from an earlier base", IBO_CreationDepuisAncienneBase, IBR_Ok, u"", VersionBase(12),
       u"Création de la base à partir d'une ancienne base " + TexteVersion({12, 0, 0, 0}, u"12.0.0.0")},
      {"timetable import alone", IBO_ImportKRT, IBR_Ok, u"", VersionBase(9), u"Récupération de l'emploi du temps depuis KRT"},
      {"value 68, failed, complement", 68, IBR_Echec, u"X", VersionBase(0), Echec + u"  X"},
      {"value 200", 200, IBR_Ok, u"", VersionBase(0), u" "},
      {"failure without complement", IBO_ImportSTSMaj, IBR_Echec, u"", VersionBase(0), Echec + u"Mise à jour depuis STSWEB"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(LibelleOperationInformationBase(static_cast<TypeInfoBaseOperation>(C.Operation), C.Resultat,
                                              C.Complement, C.Version),
              C.Attendu);
  }
}

TEST(JournalBaseTexte, LibellesAvecAccentsEtApostrophes) {
  // The texts are compared exactly, including the blank that ends the label of value 6.
  const std::vector<std::pair<Byte, String>> Cas = {
      {0, u"?"},
      {6, u"Récupération de données à partir d'une base de l'année "},
      {21, u"Récupération des identifiants et mots de passe des inspecteurs pédagogiques depuis une autre base"},
      {29, u"Création de la base à partir d'KRT"},
      {38, u"Création de la base à partir d'ZELMORANTIQUE"},
      {48, u"Import 2ème établissement depuis STSWEB"},
      {58, u"Mise à jour, récupération des élèves et de leur appartenance aux groupes depuis SCONET"},
      {67, u"Fusion des établissements PROECO"},
  };
  for (const auto& [Operation, Libelle] : Cas)
    EXPECT_EQ(LibelleOperation(static_cast<TypeInfoBaseOperation>(Operation)), Libelle) << int(Operation);
}

TEST(JournalBaseTexte, DateEtApplication) {
  // Zero and negative dates both count as no date and give an empty text.
  EXPECT_EQ(TexteDateInformationBase(0), u"");
  EXPECT_EQ(TexteDateInformationBase(-3), u"");
  // The 30 seconds are dropped, not rounded up to 08:06, and the day comes before the month.
  EXPECT_EQ(TexteDateInformationBase(EncodeDateTime(2026, 9, 1, 8, 5, 30, 0)), u"01/09/2026 08:05");
  EXPECT_EQ(TexteDateInformationBase(EncodeDateTime(1999, 12, 31, 23, 59, 0, 0)), u"31/12/1999 23:59");
  TypeInfoBaseApplication A{};
  // Without a title the whole text is empty, with no "Effectué avec" left alone.
  EXPECT_EQ(TexteApplicationInformationBase(A), u"");
  A.TitreApplication = u"Serveur 2011";
  EXPECT_EQ(TexteApplicationInformationBase(A), u"Effectué avec Serveur 2011");
}

// The journal's service noting the model each recording on a model is given.
class TJournalNotant : public TServiceInformationBase {
 public:
  using TServiceInformationBase::TServiceInformationBase;
  void CreerSurModele(TypeInformationBase& AModele, Boolean AVraimentSurModele, Cardinal& ANumeroCree) override {
    // Noted before the inherited method runs, because that method receives AModele by non-const
    // reference and could change it. Modeles thus holds what the caller prepared.
    Modeles.push_back(AModele);
    TServiceInformationBase::CreerSurModele(AModele, AVraimentSurModele, ANumeroCree);
  }
  std::vector<TypeInformationBase> Modeles;
};

class JournalBaseModele : public test::BaseCourante {};

// A failure's entry is prepared as the journal's table prepares a new one (its clock's date).
TEST_F(JournalBaseModele, EchecDepuisLInitialisationDeLaTable) {
  const TDateTime Instant = EncodeDateTime(2026, 11, 3, 10, 0, 0, 0);
  // The clock is fixed before the recording, so the entry's date can be compared exactly with
  // Instant. The previous clock is kept to be put back.
  const THorloge Ancienne = DefinirHorloge([Instant] { return Instant; });
  // Empties the list's entry for this interface before the noting service is created on the same
  // list, so that the recording below goes through Journal.
  Liste()->DefinirProxy(IServiceInformationBase::IID, nullptr);
  TJournalNotant& Journal = *Creer<TJournalNotant>(Liste(), FNetBase, FBase);
  // The call is given no service and no date. Its true marks a failure, which is why IBR_Echec is
  // expected in the model.
  EXPECT_TRUE(EnregistrerResultatOperationInformationBase(IBO_ImportKRT, true));
  // Restored before the assertions: a failing ASSERT leaves the test at once and would otherwise
  // keep the fixed clock for the tests that follow.
  DefinirHorloge(Ancienne);
  ASSERT_EQ(Journal.Modeles.size(), 1u);
  EXPECT_EQ(Journal.Modeles[0].Date, Instant);
  EXPECT_EQ(Journal.Modeles[0].Operation, IBO_ImportKRT);
  EXPECT_EQ(Journal.Modeles[0].ResultatOperation, IBR_Echec);
}

}  // namespace
}  // namespace qv
