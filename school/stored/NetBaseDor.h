// The stored school base: one base file (a kind-3 base below 11 keeps some tables in files of
// their own beside it), its stored tables registered by the instantiators of their layouts.
//
// Every load runs the instantiators once each, in the order they were registered
// (RecenserInstanciateurNet, from the start-up of the layer that holds them); each reads the
// base's version and writer kind (GetProduitOrigine: 1 the shared school-data format, 2 the
// timetabling product, 3 this product, 4 a fourth writer), chooses its table's layout and
// registers it:
//
//   TNetXi* TInstanciateurEleve::Instancier(TNetBaseDor* ANetBase) {
//     return ANetBase->DeclarerTableNet(&FabriqueNetXi<TNetEleve>, TXiEleve::Classe(), {}, u".ELE", u"ELEVE");
//   }
//
// A table that gets no stored table (no layout, or a base below the table's minimum version)
// keeps the placeholder persistence (TPersistanceBidonPourIdentsAuto): its creations take the
// table's next ident and live in memory only.
#pragma once

#include <memory>
#include <vector>

#include "store/NetBaseMonoFichier.h"
#include "store/NetDonneeParametresBase.h"

namespace qv {

// Offered by the stored base of a teacher-edition base.
struct INetBaseDastrel : virtual IInterface {
  static constexpr TGUID IID = GUID("{823756EF-A841-4645-BB20-73FEA1C9DA33}");
  // Creates the block "DASTREL" over the school base's teacher-edition parameters and adds it to
  // the base's parameter datum; the base keeps it.
  virtual void CreerParametresDastrel() = 0;
  // That block (none before CreerParametresDastrel).
  virtual TNetParametresBase* GetParametresDastrel() = 0;
};

class TNetBaseDor;

// A layout class: the stored table of that layout, for the table ATable, under the stored name
// ANom.
using TFabriqueNetXi = std::unique_ptr<TNetXi> (*)(TNetBaseDor& ANetBase, const String& ANom, TXiClientServeur_* ATable);

template <class TNet>
std::unique_ptr<TNetXi> FabriqueNetXi(TNetBaseDor& ANetBase, const String& ANom, TXiClientServeur_* ATable);

// An instantiator's operation: the stored table registered, nil when the table is not stored in
// that base.
using TInstanciateurNet = TNetXi* (*)(TNetBaseDor* ANetBase);

// Appends an instantiator to the list every stored school base runs; one already there is not
// added again.
void RecenserInstanciateurNet(TInstanciateurNet AInstanciateur);
inline void RecenserInstanciateurNet(const String&, TInstanciateurNet AInstanciateur) { RecenserInstanciateurNet(AInstanciateur); }

// The stored forms of the school base's parameters, which the layer of the parameter blocks
// registers at its start-up: the datum "PARAMBASE" registered in the base file with its blocks,
// and the teacher-edition block added to that datum.
struct TInstanciateursParametresDor {
  TNetDonneeParametresBase* (*Donnee)(TNetBaseDor* ANetBase) = nullptr;
  TNetParametresBase* (*Dastrel)(TNetBaseDor* ANetBase, TNetDonneeParametresBase* ADonnee) = nullptr;
};
void RecenserInstanciateursParametres(const TInstanciateursParametresDor& AInstanciateurs);

// The operations of INetBaseDastrel are the stored base's own; only a teacher-edition base
// answers that interface.
class TNetBaseDor : public TNetBaseMonoFichier, public virtual INetBaseDastrel {
  QV_CLASSE(TNetBaseDor)
 public:
  using TNetBaseMonoFichier::TNetBaseMonoFichier;

  // Registration of a table that had a file of its own in this product's bases below 11: with
  // AExtension (".ELE"), it goes into the file of that extension beside the base file for a
  // kind-3 base below 11 that is not a teacher-edition base, else into the single file. Then,
  // when ALayout is given and the base's version is not below AVersionMinimum (empty: every
  // version), the stored table is created, attached to that file with the base's converters
  // and returned; otherwise the table, when the base has it, gets the placeholder persistence
  // and nil is returned.
  TNetXi* DeclarerTableNet(TFabriqueNetXi ALayout, const TClasse& ATable, const std::vector<Byte>& AVersionMinimum,
                           const String& AExtension, const String& ANom);
  // The same for a table that always lives in the single file.
  TNetXi* DeclarerTableNetMonoFichier(TFabriqueNetXi ALayout, const TClasse& ATable,
                                      const std::vector<Byte>& AVersionMinimum, const String& ANom) {
    return DeclarerTableNet(ALayout, ATable, AVersionMinimum, {}, ANom);
  }

  // Whether the base offers INetBaseDastrel.
  bool EstBaseDastrel();
  // The extension of the file a table of that extension goes to (the single file's otherwise).
  String ExtensionFichierTable(const String& AExtension);

  // The stored tables the instantiators returned at the last load, in their order (nil kept).
  const std::vector<TNetXi*>& TablesInstanciees() const { return FTablesInstanciees; }

  // The parameters (TNetBase), then every registered instantiator once, in order.
  void InstancierNetDonnees() override;
  // The datum "PARAMBASE" with its blocks, by the registered instantiator; a teacher-edition
  // base also gets "DASTREL".
  void InstancierParametres() override;
  // Called by the parameter file once every block is read; nothing here.
  virtual void ApresLectureParametres() {}
  void CreerParametresDastrel() override;
  TNetParametresBase* GetParametresDastrel() override { return FParametresDastrel; }
  TNetDonneeParametresBase* GetDonneeParametres() const { return FDonneeParametres; }

 private:
  std::vector<TNetXi*> FTablesInstanciees;
  TNetDonneeParametresBase* FDonneeParametres = nullptr;
  TNetParametresBase* FParametresDastrel = nullptr;
};

template <class TNet>
std::unique_ptr<TNetXi> FabriqueNetXi(TNetBaseDor& ANetBase, const String& ANom, TXiClientServeur_* ATable) {
  return std::unique_ptr<TNetXi>(
      Construire<TNet>(false, static_cast<IInfosNetBase*>(&ANetBase), ANom, ATable, ANetBase.GetBaseXi()));
}

}  // namespace qv
