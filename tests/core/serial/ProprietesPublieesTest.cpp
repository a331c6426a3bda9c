/*
 * Checks how C++ property declarations become run-time descriptions, how a list arranges these by
 * position, and how two interface objects are compared. A declaration holds a position, a name, a
 * type name and a kind; a description is built from it together with the owning class. The list
 * fills the gaps between positions with empty descriptions, so an index can match a declared
 * position. The comparison tests use a class with a fixed answer that records its last call, which
 * shows which of the two objects was asked.
 */
#include <gtest/gtest.h>

#include "core/objets/Comparaison.h"
#include "core/serial/ListeProprietesPubliees.h"
#include "core/serial/Resultat.h"

namespace qv {

// The class whose properties are described (never instantiated).
class TProprietaireEssai : public TObjetInterfacable {
  QV_CLASSE(TProprietaireEssai)
};

namespace {

// A comparable whose answer is fixed, recording the object it was compared with.
class TComparableEssai : public TCustomComparable {
  QV_CLASSE(TComparableEssai)
 public:
  TComparableEssai(bool ALiberationAutomatique, TypeResultatComparaison AReponse)
      : TCustomComparable(ALiberationAutomatique), FReponse(AReponse) {}
  TypeResultatComparaison ComparerAvec(IInterface* AObjet, Integer AMode) override {
    // Kept as a bare pointer, without taking a reference: it serves for address checks while the
    // test holds the object.
    FCompareAvec = AObjet;
    FMode = AMode;
    return FReponse;
  }
  TypeResultatComparaison FReponse;
  IInterface* FCompareAvec = nullptr;
  // Starts at -1, a mode the tests do not pass, so a recorded mode proves that the call took
  // place.
  Integer FMode = -1;
};

}  // namespace
// Expanded in qv itself: members of a qv class cannot be defined from inside the unnamed
// namespace, whereas a class of the unnamed namespace can be named from here.
QV_DEFINIR_CLASSE(TProprietaireEssai, TObjetInterfacable)
QV_DEFINIR_CLASSE(TComparableEssai, TCustomComparable)
namespace {

TDeclarationPropriete Declaration(Integer APosition, const char16_t* ANom) {
  return DeclarerPropriete<Cardinal>(APosition, ANom, u"Cardinal");
}

// Names of the entries, "-" for an empty one.
std::vector<String> Noms(const TListeProprietesPubliees& AListe) {
  std::vector<String> R;
  for (Integer I = 0; I < AListe.Count(); ++I) R.push_back(AListe[I]->GetNom().empty() ? u"-" : AListe[I]->GetNom());
  return R;
}

TEST(ProprietesPubliees, DeclarationsSelonLeTypeCpp) {
  // The written type name is reduced to its bare form: the namespace goes here, and the TRef
  // wrapper and the pointer star go in the next two declarations.
  const TDeclarationPropriete Entier = DeclarerPropriete<Cardinal>(3, u"Identificateur", u"qv::Cardinal");
  EXPECT_EQ(Entier.FNomType, u"Cardinal");
  EXPECT_EQ(Entier.FGenre, TGenreType::tkInteger);
  EXPECT_EQ(Entier.FPosition, 3);
  const TDeclarationPropriete Interface = DeclarerPropriete<TRef<IResultat>>(0, u"Resultat", u"TRef<IResultat>");
  EXPECT_EQ(Interface.FNomType, u"IResultat");
  EXPECT_EQ(Interface.FGenre, TGenreType::tkInterface);
  const TDeclarationPropriete Objet = DeclarerPropriete<TResultat*>(PositionNonDeclaree, u"Objet", u"TResultat*");
  EXPECT_EQ(Objet.FNomType, u"TResultat");
  EXPECT_EQ(Objet.FGenre, TGenreType::tkClass);
  EXPECT_EQ(Objet.FClasse, &TResultat::Classe());
  EXPECT_EQ(DeclarerPropriete<Boolean>(1, u"B", u"Boolean").FGenre, TGenreType::tkEnumeration);
  EXPECT_EQ(DeclarerPropriete<String>(1, u"S", u"String").FGenre, TGenreType::tkUString);

  TProprietePubliee Description(&TProprietaireEssai::Classe(), Objet);
  // The description gives the type name in upper case, while the declaration keeps it as written.
  EXPECT_EQ(Description.GetNomType(), u"TRESULTAT");
  EXPECT_EQ(Description.GetClasse(), &TResultat::Classe());
  EXPECT_TRUE(Description.GetStockee());
  TProprietePubliee NonObjet(&TProprietaireEssai::Classe(), Entier);
  // A property that is not an object answers ClasseTObject() rather than null.
  EXPECT_EQ(NonObjet.GetClasse(), &ClasseTObject());
  EXPECT_EQ(NonObjet.GetClasseProprietaire(), &TProprietaireEssai::Classe());
}

TEST(ProprietesPubliees, PositionsAvecTrousDoublonsEtSansPosition) {
  struct TCas {
    const char* FNom;
    TDeclarationsProprietes FDeclarations;
    std::vector<String> FAttendus;
  };
  // In the last case B at 3 leaves 1 and 2 empty. C then asks for 2, which is already behind, so
  // it is appended at index 4 instead of filling the gap.
  const TCas Cas[] = {
      {"trou a la position 1", {Declaration(0, u"A"), Declaration(2, u"B")}, {u"A", u"-", u"B"}},
      {"sans position: ordre de declaration",
       {Declaration(PositionNonDeclaree, u"Herite"), Declaration(PositionNonDeclaree, u"A"),
        Declaration(PositionNonDeclaree, u"B")},
       {u"Herite", u"A", u"B"}},
      {"meme position: entrees consecutives", {Declaration(1, u"A"), Declaration(1, u"B")}, {u"-", u"A", u"B"}},
      {"position deja passee", {Declaration(0, u"A"), Declaration(3, u"B"), Declaration(2, u"C")},
       {u"A", u"-", u"-", u"B", u"C"}},
  };
  for (const TCas& C : Cas) {
    // Adds the name of the case to a failure message, since the cases share the same check.
    SCOPED_TRACE(C.FNom);
    TListeProprietesPubliees Liste(&TProprietaireEssai::Classe(), C.FDeclarations);
    EXPECT_EQ(Noms(Liste), C.FAttendus);
  }

  TListeProprietesPubliees Liste(&TProprietaireEssai::Classe(), {Declaration(0, u"A"), Declaration(2, u"B")});
  // A gap is a real object with neutral answers, so code walking the list needs no null check for
  // it.
  const TProprietePubliee* Vide = Liste[1];
  EXPECT_EQ(Vide->GetGenre(), TGenreType::tkUnknown);
  EXPECT_TRUE(Vide->GetNomType().empty());
  EXPECT_FALSE(Vide->GetStockee());
  EXPECT_EQ(Vide->GetClasse(), &ClasseTObject());
  // The returned value is the index of the new entry: the list held 0 to 2, so it is 3.
  EXPECT_EQ(Liste.AjouterProprieteVide(), 3);
  EXPECT_EQ(Liste.Count(), 4);

  // Without an owning class the declarations are ignored and the list stays empty.
  TListeProprietesPubliees SansClasse(nullptr, {Declaration(0, u"A")});
  EXPECT_EQ(SansClasse.Count(), 0);
}

TEST(ProprietesPubliees, ClasseDesDescriptions) {
  class TProprieteDerivee : public TProprietePubliee {
   public:
    using TProprietePubliee::TProprietePubliee;
  };
  // The factory must serve for gaps as well as for declared properties: index 0 is the gap before
  // A, index 1 is A itself.
  TListeProprietesPubliees Liste(&TProprietaireEssai::Classe(), {Declaration(1, u"A")},
                                 &CreerProprietePubliee<TProprieteDerivee>);
  ASSERT_EQ(Liste.Count(), 2);
  EXPECT_TRUE(dynamic_cast<TProprieteDerivee*>(Liste[0]));
  EXPECT_TRUE(dynamic_cast<TProprieteDerivee*>(Liste[1]));
}

TEST(ProprietesPubliees, TraceDeLaDescription) {
  TTraceurTexte Traceur;
  TProprietePubliee Objet(&TProprietaireEssai::Classe(), DeclarerPropriete<TResultat*>(0, u"Objet", u"TResultat*"));
  EXPECT_EQ(Objet.Tracer(false, &Traceur),
            u"TProprietePubliee\r\n"
            u"    Libelle = Objet\r\n"
            u"    NomDuType = TRESULTAT\r\n"
            u"    Type = tkClass\r\n"
            u"    Classe = TResultat\r\n");
  // The tracer is shared between calls, so a description has to bring the indentation back to
  // where it was.
  EXPECT_EQ(Traceur.Indentation(), 0);
  Objet.SetAvecTrace(false);
  EXPECT_TRUE(Objet.VersChaine().empty());
  EXPECT_TRUE(Objet.Tracer(false, &Traceur).empty());
}

TEST(ComparaisonObjets, ProtocoleOuAdresses) {
  TRef<TComparableEssai> Comparable = Creer<TComparableEssai>(true, TypeResultatComparaison(1));
  TRef<TResultat> Autre = Creer<TResultat>();
  IInterface* C = static_cast<IComparable*>(Comparable.get());
  // The object is reached through one named interface because it carries several, and the
  // conversion has to say which IInterface is meant.
  IInterface* A = static_cast<IResultat*>(Autre.get());

  EXPECT_EQ(TCustomComparable::ComparerObjets(C, A, 0), 1);
  EXPECT_EQ(Comparable->FCompareAvec, A);
  // Only the second is comparable: the negation of its answer.
  EXPECT_EQ(TCustomComparable::ComparerObjets(A, C, 1), -1);
  EXPECT_EQ(Comparable->FCompareAvec, A);
  EXPECT_EQ(Comparable->FMode, 1);

  TRef<TResultat> Troisieme = Creer<TResultat>();
  IInterface* T = static_cast<IResultat*>(Troisieme.get());
  EXPECT_EQ(TCustomComparable::ComparerObjets(nullptr, nullptr, 0), 0);
  // In mode 0 null comes before an object; mode 1 reverses this and puts it after.
  EXPECT_EQ(TCustomComparable::ComparerObjets(nullptr, A, 0), -1);
  EXPECT_EQ(TCustomComparable::ComparerObjets(nullptr, A, 1), 1);
  // Neither object is comparable, so their addresses decide. Which is lower is unpredictable, so
  // the test asks for a nonzero result that changes sign when the arguments are swapped.
  const TypeResultatComparaison Ordre = TCustomComparable::ComparerObjets(A, T, 0);
  EXPECT_NE(Ordre, 0);
  EXPECT_EQ(TCustomComparable::ComparerObjets(T, A, 0), -Ordre);
  // The same object through two of its interfaces.
  EXPECT_EQ(ComparerAdresses(A, static_cast<IFSComplet*>(Autre.get()), 0), 0);
}

}  // namespace
}  // namespace qv
