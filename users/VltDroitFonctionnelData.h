// The catalogue of functional rights behind the rights pages of the users administration
// screen. A category (TCategorieDroitsFonctionnels) is one page: for every right its key, label,
// level in the page's tree, parent and dependants, visibility, kind (yes/no or a number of weeks)
// and current value, read from and written to a TypeDroitsFonctionnels.
//
//   std::unique_ptr<TCategorieDroitsFonctionnels> LPage = CreerCategorieDroitsFonctionnels(LCA_Eleves, LGroupe);
//   LPage->Init();
//   LPage->ActualiserDroitDeLaCategorie(LDroits);          // values, then activations
//   LPage->MettreAJourDroit(u"ModifFicheEleve", true, LDroits);
//
// The 31 categories are each one table of rights (users/CategoriesDroitsFonctionnels.cpp), a row
// per right: its key, label, level and the field of TypeDroitsFonctionnels that holds it. The
// levels give the tree: a right depends on the nearest right above it whose level is one less.
// Two rights of the students' page depend on the group shown: "Dispense" is shown only for the
// users-base group named "Infirmier(e)", and "Accès aux dossiers élèves" and "Santé" are locked
// for it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "core/base/ListesValeurs.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "users/Type_AffCategorieAutorisations.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

enum TypeDroitFonct : uint8_t { tdf_Boolean, tdf_IntegerPUD };

// The value of a right: a Boolean for tdf_Boolean, a number of weeks for tdf_IntegerPUD.
using TypeValeurDroit = std::variant<bool, Cardinal>;
// True for the Boolean true or a non-zero number (a parent's value read for its dependants).
bool ValeurDroitEnBooleen(const TypeValeurDroit& AValeur) noexcept;

class TCategorieDroitsFonctionnels {
 public:
  struct TDroitFonctionnel {
    String FNomDroit;
    String FLibelle;
    Integer FNiveau = 0;
    TypeListeString FDescendance;
    String FNomPere;
    bool FVisibilite = true;
    bool FActivation = true;
    TypeValeurDroit FValeur = false;
    TypeDroitFonct FTypeDroit = tdf_Boolean;
  };

  explicit TCategorieDroitsFonctionnels(Cardinal ANumeroGroupeSelectionne);
  virtual ~TCategorieDroitsFonctionnels();
  TCategorieDroitsFonctionnels(const TCategorieDroitsFonctionnels&) = delete;
  TCategorieDroitsFonctionnels& operator=(const TCategorieDroitsFonctionnels&) = delete;

  // False in every category but the students' (locks for the nurses' group).
  virtual bool EstDroitVerrouille(StringView ANomDroit) const;
  virtual void ActualiserValeurDroits(const TypeDroitsFonctionnels& ADroits) = 0;
  virtual String GetLibelleCategorie() const = 0;
  // Declares the category's rights, in order.
  virtual void Init() = 0;
  // False, nothing changed, for the empty key; else the value of a known key written into its
  // field, and True even for a key the category does not know.
  virtual bool MettreAJourDroit(StringView ANomDroit, const TypeValeurDroit& AValeur,
                                TypeDroitsFonctionnels& ADroitsFonctionnel) = 0;

  // A redeclared key keeps its position and takes the new attributes, its value reset to False.
  void AjouterDroit(StringView ANomDroit, StringView ALibelle, Integer ANiveau, bool AVisibilite,
                    const TypeListeString& ADescendance, StringView ANomPere, TypeDroitFonct ATypeDroit);
  void AjouterDroitSansDescendance(StringView ANomDroit, StringView ALibelle, Integer ANiveau, bool AVisibilite,
                                   StringView ANomPere, TypeDroitFonct ATypeDroit);
  // ActualiserValeurDroits, then each dependant active exactly when its parent is active and its
  // parent's value is true (so only while every ancestor is checked); top rights stay active.
  void ActualiserDroitDeLaCategorie(const TypeDroitsFonctionnels& ADroits);

  Integer GetNombreDroitsTotal() const noexcept { return static_cast<Integer>(FListeDroitsFonctionnels.size()); }
  // Shown rights only.
  Integer GetNombreDroitsDeType(TypeDroitFonct ATypeDroit) const noexcept;
  Integer GetNombreDroitsBoolean() const noexcept { return GetNombreDroitsDeType(tdf_Boolean); }
  Integer GetNombreDroitsInteger() const noexcept { return GetNombreDroitsDeType(tdf_IntegerPUD); }
  String GetNomDroitFromIndex(Integer AIndex) const;

  // Every query answers an empty, False (or tdf_Boolean) value for an unknown key.
  const TDroitFonctionnel* GetDroit(StringView ANomDroit) const;
  String GetLibelleDroit(StringView ANomDroit) const;
  bool GetVisibiliteDroit(StringView ANomDroit) const;
  bool GetActivationDroit(StringView ANomDroit) const;
  TypeDroitFonct GetTypeDroit(StringView ANomDroit) const;
  TypeValeurDroit GetValeurDroit(StringView ANomDroit) const;
  void SetValeurDroit(StringView ANomDroit, const TypeValeurDroit& AValeur);
  void GetDescendanceDroit(StringView ANomDroit, TypeListeString& ADescendance) const;
  // Left offset of the right's control by level: 5, 25, 45, 65 for levels 1 to 4; 0 otherwise.
  Integer GetDecalageDroit(StringView ANomDroit) const;

  Cardinal NumeroGroupeSelectionne() const noexcept { return FNumeroGroupeSelectionne; }

 protected:
  TDroitFonctionnel* ChercherDroit(StringView ANomDroit);

 private:
  std::vector<std::unique_ptr<TDroitFonctionnel>> FListeDroitsFonctionnels;
  Cardinal FNumeroGroupeSelectionne;
};


class TXiGroupeUtilisateurs;

enum class TypeRemarqueDroit : uint8_t {
  Aucune,
  Cache,                 // never shown, read and written like the others
  VisibleInfirmerie,     // shown only for the nurses' group
  VerrouilleInfirmerie,  // locked for the nurses' group
};

// One right of a category. A number right (a count of weeks) has FNombre, the others FBooleen.
struct TypeLigneDroitFonctionnel {
  const char16_t* FNomDroit;
  TResourceString FLibelle;
  // A second part of the label, joined to the first by a blank; FTexte nullptr when none.
  TResourceString FSuiteLibelle;
  Integer FNiveau;
  bool TypeDroitsFonctionnels::* FBooleen;
  Cardinal TypeDroitsFonctionnels::* FNombre;
  TypeRemarqueDroit FRemarque;
};
using TypeTableDroitsFonctionnels = std::span<const TypeLigneDroitFonctionnel>;

// True when the group is not 0 and is the users-base group named "Infirmier(e)". The groups
// table is the published store's when none is given.
bool EstGroupeInfirmerie(Cardinal ANumeroGroupe, const TXiGroupeUtilisateurs* ATableGroupes = nullptr);

// A category declared by tables of rights: the rights of each table in order.
class TCategorieDroitsFonctionnelsTable : public TCategorieDroitsFonctionnels {
 public:
  TCategorieDroitsFonctionnelsTable(Cardinal ANumeroGroupe, const TResourceString& ALibelle,
                                    std::initializer_list<TypeTableDroitsFonctionnels> ATables);

  void ActualiserValeurDroits(const TypeDroitsFonctionnels& ADroits) override;
  String GetLibelleCategorie() const override;
  void Init() override;
  bool MettreAJourDroit(StringView ANomDroit, const TypeValeurDroit& AValeur,
                        TypeDroitsFonctionnels& ADroitsFonctionnel) override;

  // The row of a key (case ignored), nullptr when none.
  const TypeLigneDroitFonctionnel* Ligne(StringView ANomDroit) const;
  // Whether the category's group is the nurses' (looked up once per category object).
  bool GroupeEstInfirmerie() const;

 private:
  const TResourceString& FLibelle;
  std::vector<TypeTableDroitsFonctionnels> FTables;
  mutable int FInfirmerie = -1;
};

#define QV_CATEGORIE_DROITS(Nom)                          \
  class Nom : public TCategorieDroitsFonctionnelsTable { \
   public:                                               \
    explicit Nom(Cardinal ANumeroGroupe);                \
  };
QV_CATEGORIE_DROITS(TProfesseurDroitsFonctionnels)
QV_CATEGORIE_DROITS(TPersonnelDroitsFonctionnels)
QV_CATEGORIE_DROITS(TServiceDroitsFonctionnels)
QV_CATEGORIE_DROITS(TCahierDeTexteDroitsFonctionnels)
QV_CATEGORIE_DROITS(TNoteDroitsFonctionnels)
QV_CATEGORIE_DROITS(TCompetenceDroitsFonctionnels)
QV_CATEGORIE_DROITS(TCompetenceConsultDroitsFonctionnels)
QV_CATEGORIE_DROITS(TBulletinDroitsFonctionnels)
QV_CATEGORIE_DROITS(TOrientationDroitsFonctionnels)
QV_CATEGORIE_DROITS(TConseilDeClasseDroitsFonctionnels)
QV_CATEGORIE_DROITS(TAbsenceDroitsFonctionnels)
QV_CATEGORIE_DROITS(TPunitionDroitsFonctionnels)
QV_CATEGORIE_DROITS(TSanctionDroitsFonctionnels)
QV_CATEGORIE_DROITS(TStageDroitsFonctionnels)
QV_CATEGORIE_DROITS(TInternetDroitsFonctionnels)
QV_CATEGORIE_DROITS(TCourrierDroitsFonctionnels)
QV_CATEGORIE_DROITS(TVeltracNetDroitsFonctionnels)
QV_CATEGORIE_DROITS(TDastrelDroitsFonctionnels)
QV_CATEGORIE_DROITS(TExportsDroitsFonctionnels)
QV_CATEGORIE_DROITS(TEleveProfesseurConsultDroitsFonctionnels)
QV_CATEGORIE_DROITS(TServiceConsultDroitsFonctionnels)
QV_CATEGORIE_DROITS(TCahierDeTexteConsultDroitsFonctionnels)
QV_CATEGORIE_DROITS(TNoteResultatConsultDroitsFonctionnels)
QV_CATEGORIE_DROITS(TBulletinConsultDroitsFonctionnels)
QV_CATEGORIE_DROITS(TOrientationConsultDroitsFonctionnels)
QV_CATEGORIE_DROITS(TAbsenceConsultDroitsFonctionnels)
QV_CATEGORIE_DROITS(TPunitionConsultDroitsFonctionnels)
QV_CATEGORIE_DROITS(TSanctionConsultDroitsFonctionnels)
QV_CATEGORIE_DROITS(TStageConsultDroitsFonctionnels)
#undef QV_CATEGORIE_DROITS

// The students' page; the only one with locked rights.
class TEleveDroitsFonctionnels : public TCategorieDroitsFonctionnelsTable {
 public:
  explicit TEleveDroitsFonctionnels(Cardinal ANumeroGroupe);
  // True for the rights marked locked when the group is the nurses'.
  bool EstDroitVerrouille(StringView ANomDroit) const override;

 protected:
  TEleveDroitsFonctionnels(Cardinal ANumeroGroupe, const TResourceString& ALibelle,
                           std::initializer_list<TypeTableDroitsFonctionnels> ATables);
};

// The nurses' page: the students' rights, then the canteen menus.
class TInfirmerieDroitsFonctionnels : public TEleveDroitsFonctionnels {
 public:
  explicit TInfirmerieDroitsFonctionnels(Cardinal ANumeroGroupe);
};

// The category object of the screen for a category value (nullptr for LCA_Autres_Acces or an
// unknown value); Init is left to the caller.
std::unique_ptr<TCategorieDroitsFonctionnels> CreerCategorieDroitsFonctionnels(TypeCategoriesAutorisations ACategorie,
                                                                               Cardinal ANumeroGroupe);

}  // namespace qv
