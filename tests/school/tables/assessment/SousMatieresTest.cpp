// Sub-subjects and super-subjects: labels unique within a subject (and among super-subjects), the
// lookups by subject and label, the tolerant search that reads one record only.
#include "../timetable/AideRelationsCours.h"

#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_SurMatiere.h"

namespace qv {
namespace {

class SousMatieres : public TAideRelationsCours {
 protected:
  SousMatieres() {
    FAlgebre = SousMatiere(FMaths, u"Algèbre");
    FGeometrie = SousMatiere(FMaths, u"Géométrie");
    FOral = SousMatiere(FFrancais, u"Oral");
  }
  Cardinal SousMatiere(Cardinal AMatiere, const char16_t* ALibelle) {
    TypeSousMatiere S{};
    S.NumeroMatiereMere = AMatiere;
    S.Libelle = ALibelle;
    return FSousMatieres.Creer(S);
  }
  TXiSousMatiere& FSousMatieres = *FBase->Table<TXiSousMatiere>();
  Cardinal FAlgebre = 0, FGeometrie = 0, FOral = 0;
};

TEST_F(SousMatieres, UnLibelleParMatiere) {
  EXPECT_NE(SousMatiere(FFrancais, u"Algèbre"), 0u);  // another subject: accepted
  EXPECT_THROW(SousMatiere(FMaths, u"Algèbre"), EExceptionCreationImpossible);
  EXPECT_ANY_THROW(SousMatiere(0, u"Sans mère"));
  EXPECT_ANY_THROW(SousMatiere(999, u"Sans mère"));
  EXPECT_EQ(FSousMatieres.GetListeSousMatieresDeMatiere(FMaths), (TCardinalDynArray{FAlgebre, FGeometrie}));
  EXPECT_EQ(FSousMatieres.GetNumeroMatiereMere(FOral), FFrancais);
  EXPECT_EQ(FSousMatieres.GetNumeroMatiereMere(0), 0u);
  EXPECT_EQ(FSousMatieres.GetLibelleSousMatiere(FGeometrie), u"Géométrie");
  EXPECT_EQ(FSousMatieres.GetLibelleSousMatiere(999), u"");

  TXiSurMatiere& LSurMatieres = *FBase->Table<TXiSurMatiere>();
  TypeSurMatiere S{};
  S.Libelle = u"Sciences";
  EXPECT_NE(LSurMatieres.Creer(S), 0u);
  EXPECT_THROW(LSurMatieres.Creer(S), EExceptionCreationImpossible);
}

TEST_F(SousMatieres, LaRechercheTolerante) {
  struct {
    Cardinal Matiere;
    const char16_t* Libelle;
    bool Tolerante;
    Cardinal Attendu;
  } const Cas[] = {
      {FMaths, u"Algèbre", false, FAlgebre},
      {FMaths, u"Algebre", false, 0},
      {FMaths, u"Algebre", true, FAlgebre},
      {FMaths, u" Algèbre ", true, FAlgebre},
      {FMaths, u" Géométrie ", true, 0},  // the key's blank puts Algèbre first: it alone is read
      {FMaths, u"Geometrie", true, FGeometrie},
      {FFrancais, u"Algèbre", true, 0},  // the label is another subject's
      {FMatiereVide, u"Oral", true, 0},  // a subject without sub-subjects
      {FMaths, u"Zoologie", true, 0},    // nothing at or after the key
      {FMaths, u"Alg", true, 0},         // the first record after the key is not the label
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(testing::Message() << C.Matiere << " " << String(C.Libelle).size());
    EXPECT_EQ(FSousMatieres.GetNumeroSousMatiereDeLibelle(C.Matiere, C.Libelle, C.Tolerante), C.Attendu);
  }
}

}  // namespace
}  // namespace qv
