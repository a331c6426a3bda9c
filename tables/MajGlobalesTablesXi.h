// The global-pointer updater: keeps process-wide variables that point to loaded bases and to
// their tables in step with the list of bases. The application derives one updater whose
// DeclarerGlobales registers its variables, and hands it to the list of bases, which calls
// MettreAJour(number, base) once it has created and linked the pair of in-memory and stored
// base of a number, and MettreAJour(number, none) before it frees it.
//
//   class TMajGlobalesProduit : public TMajGlobalesTablesXi {
//     void DeclarerGlobales() override {
//       AjouterTableauBases(GBases);      // TBaseXi* GBases[CNombreBases]
//       AjouterGlobale(0, &GBasePrincipale);
//     }
//   };
#pragma once

#include <span>
#include <vector>

#include "core/base/Classe.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

class TBaseXi;
class TXiClientServeur_;

struct IMajGlobalesTablesXi : virtual IInterface {
  static constexpr TGUID IID = GUID("{0F706D64-6695-40D3-A789-D96FBB88AADE}");
  // The base of that number was created (ABase) or is being freed (none).
  virtual void MettreAJour(Integer ANumero, TBaseXi* ABase) = 0;
};

// One registered variable.
struct TypeGlobaleXi {
  // -2: Pointeur is an array of bases indexed by base number; -1: an array of tables (of class
  // ClasseXi) indexed by base number; 0 or more: one base variable, for the base of that number
  // only.
  Integer Infos = 0;
  const TClasse* ClasseXi = nullptr;
  void* Pointeur = nullptr;
  // The arrays' number of elements (a base number outside is a fault of the registering layer).
  size_t Nombre = 0;
};

class TMajGlobalesTablesXi : public TObjetInterfacable, public virtual IMajGlobalesTablesXi {
  QV_INTERFACES(TObjetInterfacable, IMajGlobalesTablesXi)
 public:
  // Counted, freed with its last reference.
  TMajGlobalesTablesXi() : TObjetInterfacable(true) {}

  // A base variable, for the base of number AInfos (0 or more).
  void AjouterGlobale(Integer AInfos, TBaseXi** APointeur);
  // An array of bases indexed by base number.
  void AjouterTableauBases(std::span<TBaseXi*> ATableau);
  // An array of tables of that class indexed by base number.
  void AjouterTableauTables(const TClasse& AClasseXi, std::span<TXiClientServeur_*> ATableau);

  // For each registered entry, in order: the array element of that number becomes the base (or
  // its table of the class, found by the base's lookup by class), or none; a base variable
  // becomes the base, or none, when the number is its own.
  void MettreAJour(Integer ANumero, TBaseXi* ABase) override;

  // The entries, DeclarerGlobales run first.
  const std::vector<TypeGlobaleXi>& Globales();

 protected:
  // Where a subclass registers its variables (nothing here). Run once, before the first
  // update: C++ runs no overridden virtual from a constructor.
  virtual void DeclarerGlobales();

 private:
  void Declarer();

  std::vector<TypeGlobaleXi> FGlobales;
  bool FDeclarees = false;
};

}  // namespace qv
