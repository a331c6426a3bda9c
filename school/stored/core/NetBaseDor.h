// The stored school base: one base file (a kind-3 base below 11 keeps some tables in files of
// their own beside it), its stored tables registered by the instantiators of their layouts.
//
// Every load runs one instantiator per slot of the fixed list of the school base's stored tables
// (school/stored/core/ListeDonneesDor.inc, 344 slots), in that order: the one registered under the
// slot's key, else the generated one. A slot with a real layout is written QV_DONNEE_DOR_REEL in
// the list and its layout's own source defines its instantiator in one line, which the base binds
// by the key's name when it is linked, as the school base binds its tables' factories:
//
//   QV_INSTANCIATEUR_NET_DOR(ELEVE, &TInstanciateurEleve::Instancier)   // NetTableDor_Eleve.cpp
//
// RecenserInstanciateurNet binds another one at run time (the older-only tables, a test's);
// RetablirInstanciateursNetDor binds the list's own again. A real instantiator reads the base's version and writer kind
// (GetProduitOrigine: 1 the shared school-data format, 2 the timetabling product, 3 this
// product, 4 a fourth writer), chooses its table's layout and registers it:
//
//   TNetXi* TInstanciateurEleve::Instancier(TNetBaseDor* ANetBase) {
//     return ANetBase->DeclarerTableNet(&FabriqueNetXi<TNetEleve>, TXiEleve::Classe(), {}, u".ELE", u"ELEVE");
//   }
//
// Every slot gets its layout's instantiator, from its source or bound at run time (the
// older-only tables). A slot left without one (as a test leaves it, unbinding it with
// RecenserInstanciateurNet) gets the generated one, which registers, from version 20, a
// stored table of the ident-only record (TNetXiDorType<TypeIdentAttente>) bound to no in-memory
// table, which writes no article and refuses to read a section holding articles ("LireDonnee %s :
// Erreur chargement", naming the datum) rather than misread it; below 20 it registers nothing.
//
// A table that gets no stored table (no layout, or a base below the table's minimum version)
// keeps the placeholder persistence (TPersistanceBidonPourIdentsAuto): its creations take the
// table's next ident and live in memory only.
#pragma once

#include <memory>
#include <vector>

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "store/NetBaseMonoFichier.h"
#include "store/NetDonneeParametresBase.h"
#include "store/NetXiDor.h"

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

// The instantiator of the list's real slot K, defined in its layout's source (inside namespace qv).
#define QV_INSTANCIATEUR_NET_DOR(K, F)                  \
  extern const TInstanciateurNet GInstanciateurNetDor_##K; \
  const TInstanciateurNet GInstanciateurNetDor_##K = F;

// Binds an instantiator to the slot of that key in the fixed list, replacing the one bound
// before; a key not in the list raises EListError.
void RecenserInstanciateurNet(const String& ACle, TInstanciateurNet AInstanciateur);
// Binds every slot again to the instantiator its layout's source defines (the real slots) or to
// the generated one (the others), undoing what RecenserInstanciateurNet changed.
void RetablirInstanciateursNetDor();
// The keys and datum names of the fixed list, in order.
struct TypeDonneeDor {
  const char16_t* Cle;
  const char16_t* Nom;
};
const std::vector<TypeDonneeDor>& ListeDonneesDor();
// The datum name of the list under which a school base stores the table: its class name
// without "TXi", in capitals ("TXiCivilite": "CIVILITE"), but "DEMANDEREMPLACEMENT" for the
// replacement requests (TXiInfosDemandeRemplacement); empty for a table the list does not hold.
// It names the table whether or not the base gives it a stored form.
String NomDonneeDor(const TXiClientServeur_& ATable);
// The legacy order of the files of a base of this product of version 10.0 (the main file first).
const std::vector<String>& OrdreFichiersAnciens();

// The stored forms of the school base's parameters, which the layer of the parameter blocks
// registers at its start-up: the datum "PARAMBASE" registered in the base file with its blocks,
// and the teacher-edition block added to that datum.
struct TInstanciateursParametresDor {
  TNetDonneeParametresBase* (*Donnee)(TNetBaseDor* ANetBase) = nullptr;
  TNetParametresBase* (*Dastrel)(TNetBaseDor* ANetBase, TNetDonneeParametresBase* ADonnee) = nullptr;
};
void RecenserInstanciateursParametres(const TInstanciateursParametresDor& AInstanciateurs);

// The stored base implements INetBaseDastrel's operations but does not answer that interface: a
// derived base that is a teacher edition either answers it itself (then these operations keep
// the block) or answers it through a companion object (the client/server base's
// TVltImplNetBaseDastrel), which keeps the block it makes with InstancierBlocDastrel.
class TNetBaseDor : public TNetBaseMonoFichier, public virtual INetBaseDastrel {
  QV_CLASSE(TNetBaseDor)
 public:
  using TNetBaseMonoFichier::TNetBaseMonoFichier;
  // Unsubscribes SurEvenementNetBase, which the base's own end would otherwise still call.
  ~TNetBaseDor() override;

  // Registration of a table that had a file of its own in this product's bases below 11: with
  // AExtension (".ELE"), it goes into the file of that extension beside the base file for a
  // kind-3 base below 11 that is not a teacher-edition base, else into the single file. Then,
  // when ALayout is given and the base's version is not below AVersionMinimum (empty: every
  // version), the stored table is created, attached to that file with the base's converters
  // and returned; otherwise the table, when the base has it, gets the placeholder persistence
  // and nil is returned.
  TNetXi* DeclarerTableNet(TFabriqueNetXi ALayout, const TClasse& ATable, const std::vector<Byte>& AVersionMinimum,
                           const String& AExtension, const String& ANom) {
    return DeclarerTableNet(ALayout, &ATable, AVersionMinimum, AExtension, ANom);
  }
  // The same for a table that may have no in-memory table (ATable nil: a table only converted).
  TNetXi* DeclarerTableNet(TFabriqueNetXi ALayout, const TClasse* ATable, const std::vector<Byte>& AVersionMinimum,
                           const String& AExtension, const String& ANom);
  // The same for a table that always lives in the single file.
  TNetXi* DeclarerTableNetMonoFichier(TFabriqueNetXi ALayout, const TClasse& ATable,
                                      const std::vector<Byte>& AVersionMinimum, const String& ANom) {
    return DeclarerTableNet(ALayout, ATable, AVersionMinimum, {}, ANom);
  }

  // Whether the base offers INetBaseDastrel.
  bool EstBaseDastrel();
  // The extension of the file a table of that extension goes to: its own for a kind-3 base
  // below 11 that is not a teacher edition, the single file's otherwise.
  String ChoisirFichierTable(const String& AExtension);
  // For a kind-3 base of version 10.0: each file of the legacy order moved right behind the
  // nearest file before it in that order that the base has (the main file stays first).
  void OrdonnerFichiersAnciens();
  // The generated instantiator of the datum ANom (empty: registers nothing).
  TNetXi* InstancierTableGeneree(const String& ANom);

  // Keeps the school base, which must be a TBaseXiDor (EInvalidCast otherwise, nothing kept).
  void SetBaseXi(TBaseXi* ABaseXi) override;
  TBaseXiDor* GetBaseXiDor() { return dynamic_cast<TBaseXiDor*>(GetBaseXi()); }

  // The stored tables the instantiators returned at the last load, in their order (nil kept).
  const std::vector<TNetXi*>& TablesInstanciees() const { return FTablesInstanciees; }
  // The opening's setting that leaves an older base's staff unlinked to its classes (off: once a
  // base below 21 is read, each staff member is linked to every class, as the older bases let
  // staff see every class). Set before the base is opened.
  void SetSansLiensPersonnelClasses(bool ASans) { FSansLiensPersonnelClasses = ASans; }
  bool SansLiensPersonnelClasses() const { return FSansLiensPersonnelClasses; }

  // An instantiator's refusal of the base being instantiated (the first one kept): the read
  // that follows stops before it starts (PreparerLecture raises EExceptionAbandonLecture with
  // AMotif), so that an opening fails with the base file as it was. Forgotten when the base is
  // instantiated again.
  void RefuserLecture(const String& AMotif) {
    if (FRefusLecture.empty()) FRefusLecture = AMotif;
  }
  const String& RefusLecture() const { return FRefusLecture; }
  bool PreparerLecture() override;
  // After an opening so refused the base takes no version: the next opening instantiates it
  // again, and so decides again (the reference file may have been installed meanwhile).
  void ApresEchecOuverture() override;

  // The parameters (TNetBase), then one instantiator per slot of the fixed list, in order; then
  // the files of a kind-3 base of version 10.0 ordered (OrdonnerFichiersAnciens); last,
  // SurEvenementNetBase subscribed to the base's events.
  void InstancierNetDonnees() override;
  // On evt_NomBaseChange, unless the base runs without services (EB_SansServices): the external
  // files' built-in step again, read only, which gives their table the base file's new name.
  void SurEvenementNetBase(TNetBase* ABase, TypeEvenementNetBase AEvenement);
  // The datum "PARAMBASE" with its blocks, by the registered instantiator; a teacher-edition
  // base also gets "DASTREL", made by whichever object answers INetBaseDastrel for it.
  void InstancierParametres() override;
  // The block "DASTREL" made over the school base's teacher-edition parameters and added to the
  // datum "PARAMBASE" (which owns it); nil without that datum or a registered instantiator.
  TNetParametresBase* InstancierBlocDastrel();
  // Called by the parameter file once every block is read; nothing here.
  virtual void ApresLectureParametres() {}
  void CreerParametresDastrel() override;
  TNetParametresBase* GetParametresDastrel() override { return FParametresDastrel; }
  TNetDonneeParametresBase* GetDonneeParametres() const { return FDonneeParametres; }

 private:
  std::vector<TNetXi*> FTablesInstanciees;
  bool FSansLiensPersonnelClasses = false;
  String FRefusLecture;
  TNetDonneeParametresBase* FDonneeParametres = nullptr;
  TNetParametresBase* FParametresDastrel = nullptr;
};

template <class TNet>
std::unique_ptr<TNetXi> FabriqueNetXi(TNetBaseDor& ANetBase, const String& ANom, TXiClientServeur_* ATable) {
  return std::unique_ptr<TNetXi>(
      Construire<TNet>(false, static_cast<IInfosNetBase*>(&ANetBase), ANom, ATable, ANetBase.GetBaseXi()));
}

}  // namespace qv
