// The description of one published property: the owning class, the name, the type's name and
// kind, the declared class of a class-typed property, and whether the property is stored.
//
// C++ has no run-time property information: a class declares its properties in a list of
// TDeclarationPropriete (built from the class's X-macro list, see core/serial/Serialisable.h), and the
// descriptions are made from those declarations.
#pragma once

#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/objets/InfoType.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/Trace.h"

namespace qv {

// The position of a property that declares none: the lowest integer, so that it takes the next
// free position.
constexpr Integer PositionNonDeclaree = std::numeric_limits<Integer>::min();

// A property's run-time information, as its class declares it.
struct TDeclarationPropriete {
  Integer FPosition = PositionNonDeclaree;
  String FNom;
  String FNomType;  // as written in the declaration ("Cardinal", "TDateTime", "IResultat")
  TGenreType FGenre = TGenreType::tkUnknown;
  const TClasse* FClasse = nullptr;  // class-typed properties: the declared class
  Boolean FStockee = true;
};
using TDeclarationsProprietes = std::vector<TDeclarationPropriete>;

namespace detail {
// "TRef<IResultat>" gives "IResultat", "TResultat*" gives "TResultat", "qv::Cardinal" gives
// "Cardinal".
String NomTypeDeclare(StringView ATexte);

template <class T>
struct TGenrePropriete {
  static TGenreType Genre() { return InfoType<T>()->FGenre; }
  static const TClasse* Classe() { return nullptr; }
};
template <class I>
struct TGenrePropriete<TRef<I>> {
  static TGenreType Genre() { return TGenreType::tkInterface; }
  static const TClasse* Classe() { return nullptr; }
};
template <class U>
struct TGenrePropriete<U*> {
  static TGenreType Genre() { return TGenreType::tkClass; }
  static const TClasse* Classe() { return &U::Classe(); }
};
}  // namespace detail

// The declaration of a property of C++ type T: TRef<I> is an interface, a pointer to a class
// with a descriptor (QV_CLASSE) a class, any other type has the kind of its descriptor.
template <class T>
TDeclarationPropriete DeclarerPropriete(Integer APosition, const char16_t* ANom, const char16_t* ANomType) {
  TDeclarationPropriete D;
  D.FPosition = APosition;
  D.FNom = ANom;
  D.FNomType = detail::NomTypeDeclare(ANomType);
  D.FGenre = detail::TGenrePropriete<T>::Genre();
  D.FClasse = detail::TGenrePropriete<T>::Classe();
  return D;
}

// Not self-destroying: its list owns it.
class TProprietePubliee : public TObjetInterfacable, public virtual ITracable {
  QV_CLASSE(TProprietePubliee)
  QV_INTERFACES(TObjetInterfacable, ITracable)
 public:
  // From explicit values; the type name is upper-cased (French case mapping).
  TProprietePubliee(const TClasse* AClasseProprietaire, Boolean AStockee, const TClasse* AClasse, TGenreType AGenre,
                    const String& ANomType, const String& ANom);
  // From a declaration: the class is the declared one for a class-typed property, the root
  // class otherwise.
  TProprietePubliee(const TClasse* AClasseProprietaire, const TDeclarationPropriete& AInfo);

  const TClasse* GetClasseProprietaire() const { return FClasseProprietaire; }
  const String& GetNom() const { return FNom; }
  const String& GetNomType() const { return FNomType; }
  TGenreType GetGenre() const { return FGenre; }
  const TClasse* GetClasse() const { return FClasse; }
  Boolean GetStockee() const { return FStockee; }

  // ITracable. TracerEnTete gives the attributes Libelle, NomDuType, Type and, for a
  // class-typed property, Classe.
  Boolean GetAvecTrace() override;
  void SetAvecTrace(Boolean AAvecTrace) override;
  String TracerEnTete(TCustomTraceur* ATraceur) override;
  String TracerContenu(Boolean AComplet, TCustomTraceur* ATraceur) override;
  String Tracer(Boolean AComplet, TCustomTraceur* ATraceur) override;
  String VersChaine() override;

 private:
  TCustomTracable& Tracable();

  const TClasse* FClasseProprietaire;
  String FNom;
  String FNomType;
  TGenreType FGenre;
  const TClasse* FClasse;
  Boolean FStockee;
  std::unique_ptr<TCustomTracable> FTracable;  // created on first use
};

// The class of the descriptions a list creates: a virtual constructor from a declaration.
using TypeClasseProprietePubliee = TProprietePubliee* (*)(const TClasse* AClasseProprietaire,
                                                         const TDeclarationPropriete& AInfo);
template <class T>
TProprietePubliee* CreerProprietePubliee(const TClasse* AClasseProprietaire, const TDeclarationPropriete& AInfo) {
  return Construire<T>(AClasseProprietaire, AInfo);
}

// The paragraph of an object's trace: the "classe" paragraph with AClasse's name, then one
// level deeper AContenu's text.
template <class TContenu>
String TracerParagrapheClasse(const TClasse& AClasse, TCustomTraceur* ATraceur, TContenu AContenu) {
  TCustomTraceur* Traceur = ATraceur ? ATraceur : TraceurParDefaut();
  String Resultat = Traceur->TracerDebutParagraphe(u"classe", AClasse.NomClasse());
  Traceur->SetIndentation(Traceur->Indentation() + 1);
  Resultat += AContenu(Traceur);
  Traceur->SetIndentation(Traceur->Indentation() - 1);
  Resultat += Traceur->TracerFinParagraphe(u"classe");
  return Resultat;
}

}  // namespace qv
