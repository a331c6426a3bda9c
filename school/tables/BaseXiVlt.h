// The school base: one school's in-memory database for one school year. TBaseXiDor builds what
// the products sharing this data model have in common (the parameter objects and the tables of
// school/tables/ListeBaseXiVlt.inc, in its order); TBaseXiVlt is the base this server creates.
//
//   std::unique_ptr<TBaseXiVlt> LBase = TBaseXi::Creer<TBaseXiVlt>(0);
//   TXiEleve* LEleves = LBase->Table<TXiEleve>();
//   TParametresGrille* LGrille = LBase->Parametres<TParametresGrille>();
//
// Every object is owned by TBaseXi's registries; the typed accessors are lookups that stay valid
// until the base is freed.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "school/tables/ClassesBaseXiVlt.h"
#include "school/tables/TypesGenresVlt.h"
#include "tables/BaseXi.h"

namespace qv {

class TBaseXiDor : public TBaseXi {
  QV_CLASSE(TBaseXiDor)
 public:
  using TBaseXi::TBaseXi;

  // The 22 parameter objects, in the list's order, each given the base's publisher.
  void CreerParametres() override;
  // The 323 tables, in the list's order, each given the objects the list names.
  void CreerTables() override;

  // The query objects of school/tables/RequetesBaseXiVlt.inc, in its order, the student and group
  // ones obtained from the two steps below at their places.
  void CreerRequetes() override;
  void CreerRequetesVisu() override;
  // Create, register and return the student (group) query object; the concrete base's.
  virtual TRequetesXi* CreerRequetesEleve() = 0;
  virtual TRequetesXi* CreerRequetesGroupe() = 0;

  // The genre map of school/tables/GenresBaseXiVlt.inc, in its order.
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
  // The query object of exactly that class; none when the base has none.
  template <class T>
  T* Requetes() const {
    auto LIterateur = FRequetesParClasse.find(std::type_index(typeid(T)));
    return LIterateur == FRequetesParClasse.end() ? nullptr : static_cast<T*>(LIterateur->second);
  }
  TRequetesXi* RequetesEleve() const noexcept { return FRequetesEleve; }
  TRequetesXi* RequetesGroupe() const noexcept { return FRequetesGroupe; }
  // The table of exactly that class; none when the base has none.
  template <class T>
  T* Table() const {
    return static_cast<T*>(GetTable(T::Classe()));
  }

 protected:
  // An object that the lists give a constructor: it was created before (the lists' order).
  template <class T>
  auto ObjetCree() {
    if constexpr (std::is_same_v<T, TNumeroBaseVlt>) {
      return NumeroBase();
    } else if constexpr (std::is_same_v<T, TAssocGenreVlt>) {
      return &AssocGenre();
    } else if constexpr (std::is_same_v<T, TListeTablesVlt>) {
      return static_cast<TBaseXi*>(this);
    } else if constexpr (std::is_same_v<T, TCompteursDastrelVlt> || std::is_same_v<T, TSupprimesDastrelVlt>) {
      return Parametres<TParametresDastrel>();
    } else {
      T* R;
      if constexpr (std::is_base_of_v<TParametresBase, T>) {
        R = Parametres<T>();
      } else if constexpr (std::is_base_of_v<TRequetesXi, T>) {
        R = Requetes<T>();
      } else {
        R = Table<T>();
      }
      QV_DCHECK(R != nullptr);
      return R;
    }
  }
  template <class T, class... TObjets>
  T* CreerRequetesVlt() {
    auto LRequetes = std::make_unique<T>(ObjetCree<TObjets>()...);
    T* R = LRequetes.get();
    FRequetesParClasse[std::type_index(typeid(T))] = R;
    AjouterRequetes(std::move(LRequetes));
    return R;
  }

 private:
  template <class... TParametres>
  void InitialiserParametresVlt() {
    (Parametres<TParametres>()->InitialiserValeurs(), ...);
  }
  template <class T, class... TObjets>
  void CreerParametresVlt() {
    auto LParametres = std::make_unique<T>(ObjetCree<TObjets>()...);
    FParametresParClasse[std::type_index(typeid(T))] = LParametres.get();
    AjouterParametres(std::move(LParametres));
  }
  template <class T, class... TObjets>
  void CreerTableVlt() {
    AjouterTable(std::make_unique<T>(ObjetCree<TObjets>()...));
  }

  std::unordered_map<std::type_index, TParametresBase*> FParametresParClasse;
  std::unordered_map<std::type_index, TRequetesXi*> FRequetesParClasse;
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
