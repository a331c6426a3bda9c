// The field-selection screen's lines and check boxes over a structured source, and the source's
// chosen fields.
#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "imports/screens/FrameImportSelectionChamps.h"

namespace qv {
namespace {

// A structured source that reads nothing: only its fields matter here.
class TSourceEssai : public TSourceImportAvecSelection {
 public:
  TSourceEssai() : TSourceImportAvecSelection(nullptr) {}
  void InitialiserSource() override {}
  Boolean ProchainTupleImport() override { return false; }
  void ImporterTuple(TCorrespondanceImport&) override {}
  TStringDynArray GetEntreeCourante() override { return {}; }
  Integer GetNumeroEntreeCourante() const override { return 0; }
};

std::string Lignes(const TEtatSelectionChampsSource& AEtat) {
  std::string R;
  for (const TypeChampAffiche& L : AEtat.Lignes())
    R += std::string(L.EstGroupe ? "[" : "") + StringVersUtf8(L.Nom) + (L.EstGroupe ? "]" : "") + (L.Selectionne ? "+ " : "- ");
  return R;
}

TSourceEssai SourceGroupee(std::initializer_list<const char16_t*> AChoisis) {
  TSourceEssai S;
  S.FTousChampsSource = {{u"people", u"cn"}, {u"people", u"mail"}, {u"groups", u"gid"}};
  TypeListeString Choix;
  for (const char16_t* C : AChoisis) Choix.Ajouter(C);
  S.SetListeChamps(Choix);
  return S;
}

TEST(SelectionChampsSource, GroupesEtCasesDuTitre) {
  TSourceEssai S = SourceGroupee({u"cn", u"mail", u"gid"});
  TEtatSelectionChampsSource E;
  E.InitialiserSelection(tsiLDAP, &S);
  EXPECT_EQ(Lignes(E), "[people]+ cn+ mail+ [groups]+ gid+ ");
  EXPECT_EQ(StringVersUtf8(E.ImageTitre()), "CocheVerteAvecCadre");

  // One field of a full group unselected: the group line with it, the title grey.
  E.BasculerLigne(2);
  EXPECT_EQ(Lignes(E), "[people]- cn+ mail- [groups]+ gid+ ");
  EXPECT_EQ(StringVersUtf8(E.ImageTitre()), "CocheGriseAvecCadre");
  // The last unselected field of the group selected again: the group line too.
  E.BasculerLigne(2);
  EXPECT_EQ(Lignes(E), "[people]+ cn+ mail+ [groups]+ gid+ ");
  EXPECT_EQ(StringVersUtf8(E.ImageTitre()), "CocheVerteAvecCadre");

  // A group line carries its fields, not the next group's.
  E.BasculerLigne(0);
  EXPECT_EQ(Lignes(E), "[people]- cn- mail- [groups]+ gid+ ");
  // The group's only field unselected: its group line with it, and nothing is left ticked.
  E.BasculerLigne(4);
  EXPECT_EQ(Lignes(E), "[people]- cn- mail- [groups]- gid- ");
  EXPECT_TRUE(E.AucunSelectionne());
  EXPECT_EQ(StringVersUtf8(E.ImageTitre()), "CocheVideAvecCadre");

  // The title's box: everything, then nothing.
  E.CliquerCoche(-1);
  EXPECT_EQ(Lignes(E), "[people]+ cn+ mail+ [groups]+ gid+ ");
  E.CliquerCoche(-1);
  EXPECT_EQ(Lignes(E), "[people]- cn- mail- [groups]- gid- ");
  EXPECT_EQ(StringVersUtf8(E.ImageTitre()), "CocheVideAvecCadre");

  // OK: the ticked fields, in order, become the source's; no group name among them.
  E.BasculerLigne(4);
  E.BasculerLigne(1);
  ASSERT_TRUE(E.Valider());
  ASSERT_EQ(S.GetListeChamps().Count(), 2);
  EXPECT_EQ(StringVersUtf8(S.GetListeChamps().GetElement(0)), "cn");
  EXPECT_EQ(StringVersUtf8(S.GetListeChamps().GetElement(1)), "gid");
}

TEST(SelectionChampsSource, ListePlateEtChoixPartiel) {
  TSourceEssai S = SourceGroupee({u"mail"});
  TEtatSelectionChampsSource E;
  E.InitialiserSelection(tsiSQL, &S);
  EXPECT_EQ(Lignes(E), "cn- mail+ gid- ");
  EXPECT_FALSE(E.ToutSelectionne());
  EXPECT_FALSE(E.AucunSelectionne());
  EXPECT_EQ(StringVersUtf8(E.ImageTitre()), "CocheGriseAvecCadre");
  E.BasculerLigne(1);
  EXPECT_TRUE(E.AucunSelectionne());
  E.BasculerLigne(99);  // outside: nothing
  EXPECT_EQ(Lignes(E), "cn- mail- gid- ");

  // A text source has no fields to choose: no line, and OK changes nothing.
  TEtatSelectionChampsSource Texte;
  Texte.InitialiserSelection(tsiTexteAvecSeparateur, &S);
  EXPECT_TRUE(Texte.Lignes().empty());
  EXPECT_FALSE(Texte.Valider());
  EXPECT_EQ(S.GetListeChamps().Count(), 1);
}

TEST(SelectionChampsSource, CorrespondanceDesChampsChoisis) {
  TSourceEssai S = SourceGroupee({u"gid", u"cn"});
  std::unique_ptr<TCorrespondanceImport> C;
  S.InitialiserCorrespondance(C);
  ASSERT_TRUE(C);
  EXPECT_TRUE(C->FAutoCorrection);
  ASSERT_EQ(C->NbChampsSources(), 2);
  EXPECT_EQ(C->NbChampsAssocies(), 0);
  // A given one is emptied first.
  C->Associer(u"old", nullptr);
  S.InitialiserCorrespondance(C);
  EXPECT_EQ(C->NbChampsSources(), 2);
}

}  // namespace
}  // namespace qv
