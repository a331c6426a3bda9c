// The school base: one school's in-memory database for one school year. TBaseXiDor builds what
// the products sharing this data model have in common (the parameter objects and the tables of
// school/tables/core/ListeBaseXiVlt.inc, in its order); TBaseXiVlt is the base this server creates.
//
//   std::unique_ptr<TBaseXiVlt> LBase = TBaseXi::Creer<TBaseXiVlt>(0);
//   TXiEleve* LEleves = LBase->Table<TXiEleve>();
//   TParametresGrille* LGrille = LBase->Parametres<TParametresGrille>();
//
// Every object is owned by TBaseXi's registries; the typed accessors are lookups that stay valid
// until the base is freed. This header names the classes only (school/tables/core/ClassesBaseXiVlt.h):
// a caller includes the headers of the tables it uses. Each object is made by the factory that
// its class's source gives its slot (school/tables/parameters/FabriqueTablesVlt.h), a placeholder by the
// base itself.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/BaseXi.h"

namespace qv {

class TBaseXiDor : public TBaseXi {
  QV_CLASSE(TBaseXiDor)
 public:
  using TBaseXi::TBaseXi;
  ~TBaseXiDor() override;

  // The 22 parameter objects, in the list's order, each given the base's publisher.
  void CreerParametres() override;
  // The 323 tables, in the list's order, each given the objects the list names.
  void CreerTables() override;

  // The query objects of school/tables/core/RequetesBaseXiVlt.inc, in its order, the student and group
  // ones obtained from the two steps below at their places.
  void CreerRequetes() override;
  void CreerRequetesVisu() override;
  // Create, register and return the student (group) query object; the concrete base's.
  virtual TRequetesXi* CreerRequetesEleve() = 0;
  virtual TRequetesXi* CreerRequetesGroupe() = 0;

  // The genre map of school/tables/core/GenresBaseXiVlt.inc, in its order.
  void DeclarerTablesParGenre() override;

  // The table that the genre map gives that value; none when the value has no table or its
  // enumeration was never mapped.
  template <EnumerationDeclaree E>
  TXiClientServeur_* TableDuGenre(E AValeur) {
    const std::vector<TXiClientServeur_*>* LTables = AssocGenre().Tables(InfoType<E>());
    const std::size_t LOrdinal = static_cast<std::size_t>(AValeur);
    return LTables && LOrdinal < LTables->size() ? (*LTables)[LOrdinal] : nullptr;
  }
  TXiClientServeur_* TableDeGenreRessource(TypeGenreRessource AGenre) { return TableDuGenre(AGenre); }
  TXiClientServeur_* TableDeGenreArticleDispo(TypeGenreArticleDispo AGenre) { return TableDuGenre(AGenre); }
  TXiClientServeur_* TableDeGenreRessourceEx(TypeGenreRessourceEx AGenre) { return TableDuGenre(AGenre); }
  TXiClientServeur_* TableDeGenreFamille(TypeGenreFamille AGenre) { return TableDuGenre(AGenre); }
  TXiClientServeur_* TableDeParticipantConseil(TypeParticipantConseil AGenre) { return TableDuGenre(AGenre); }
  TXiClientServeur_* TableDeGenreConvocationConseil(TypeGenreConvocationConseil AGenre) {
    return TableDuGenre(AGenre);
  }
  TXiClientServeur_* TableDeGenreRencontre(TypeGenreRencontre AGenre) { return TableDuGenre(AGenre); }

  // TXiCoordonnees, TXiAuthentifiant, TXiContraintesProfesseur, TXiContraintesClasse,
  // TXiContenuDeCours, TXiTravailAFaire.
  std::vector<const TClasse*> ListeTablesAPurger() override;
  // The inherited purge, then each medical file (ascending numbers) that no student refers to,
  // after the links of TXiRelationDossierInfoMedical that refer to it.
  void PurgerArticlesNonReferences() override;
  // Every parameter object back to its defaults, the grid to the default grid.
  void ApresVidage() override;

  // The block name of the parameter object at that creation position ("" for the one that has
  // no block; "" outside 0 .. NombreParametres - 1).
  static StringView NomBlocParametres(Integer AIndice) noexcept;

  // The parameter object of exactly that class; none when the base has none.
  template <class T>
  T* Parametres() const {
    auto LIterateur = FParametresParClasse.find(std::type_index(typeid(T)));
    return LIterateur == FParametresParClasse.end() ? nullptr : static_cast<T*>(LIterateur->second);
  }
  // The query object of exactly that class; none when the base has none. The answer of the last
  // lookup of that class on the thread is kept with its base and the registries' generation: it
  // serves again while neither changed.
  template <class T>
  T* Requetes() const {
    struct TDerniere {
      const TBaseXiDor* Base = nullptr;
      uint64_t Generation = 0;
      T* Requetes = nullptr;
    };
    thread_local TDerniere LDerniere;
    const uint64_t LGeneration = FGenerationRequetes.load(std::memory_order_acquire);
    if (LDerniere.Base == this && LDerniere.Generation == LGeneration) return LDerniere.Requetes;
    auto LIterateur = FRequetesParClasse.find(std::type_index(typeid(T)));
    T* R = LIterateur == FRequetesParClasse.end() ? nullptr : static_cast<T*>(LIterateur->second);
    LDerniere = {this, LGeneration, R};
    return R;
  }
  TRequetesXi* RequetesEleve() const noexcept { return FRequetesEleve; }
  TRequetesXi* RequetesGroupe() const noexcept { return FRequetesGroupe; }
  // The table of exactly that class; none when the base has none.
  template <class T>
  T* Table() const {
    return static_cast<T*>(GetTable(T::Classe()));
  }
  // The table (parameter object) of the list's class of that name; none when the list has none.
  TXiClientServeur_* TableNommee(std::string_view ANom) const;
  TParametresBase* ParametresNommes(std::string_view ANom) const;

 protected:
  // A query object: a placeholder keeps nothing of the objects its line names.
  template <class T>
  T* CreerRequetesVlt() {
    return EnregistrerRequetes(std::make_unique<T>());
  }
  // A query object built for real, made from what its line names (BaseXiVlt.cpp).
  template <class T>
  T* CreerRequetesReellesVlt();
  template <class T>
  T* EnregistrerRequetes(std::unique_ptr<T> ARequetes) {
    T* R = ARequetes.get();
    FRequetesParClasse[std::type_index(typeid(T))] = R;
    ChangerGenerationRequetes();
    AjouterRequetes(std::move(ARequetes));
    return R;
  }

 private:
  std::unordered_map<std::string_view, TXiClientServeur_*> FTablesParNom;
  std::unordered_map<std::string_view, TParametresBase*> FParametresParNom;
  std::unordered_map<std::type_index, TParametresBase*> FParametresParClasse;
  std::unordered_map<std::type_index, TRequetesXi*> FRequetesParClasse;
  // Moved by every registration of a query object in any base and by every base's end: a kept
  // answer of Requetes is never taken for another registry's, nor for a later base's at the
  // same address.
  static void ChangerGenerationRequetes() noexcept { FGenerationRequetes.fetch_add(1, std::memory_order_acq_rel); }
  static inline std::atomic<uint64_t> FGenerationRequetes{1};
  TRequetesXi* FRequetesEleve = nullptr;
  TRequetesXi* FRequetesGroupe = nullptr;
};

class TBaseXiVlt : public TBaseXiDor {
  QV_CLASSE(TBaseXiVlt)
 public:
  using TBaseXiDor::TBaseXiDor;

  // TBaseXiDor's display-query objects, then this product's ten.
  void CreerRequetesVisu() override;
  TRequetesXi* CreerRequetesEleve() override;
  TRequetesXi* CreerRequetesGroupe() override;
};

}  // namespace qv
