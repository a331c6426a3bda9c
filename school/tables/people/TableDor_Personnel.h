// The non-teaching staff: name, function, login records, address, rights profile, user copy and
// online account. A new member takes the default rights profile and receives the general
// information. The record, TXiPersonnel_Base with its tables, indexes and references come from
// TableDor_Personnel.schema.
#pragma once

#include "core/base/Types.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "school/tables/parameters/OriginesPredefinies.h"
#include "school/tables/people/TableDor_Personnel.schema.h"

namespace qv {

struct TypeAutorisationPersonnel;
struct TypeCoordonnees;

class TXiPersonnel : public TXiPersonnel_Base {
  QV_CLASSE(TXiPersonnel)
 public:
  using TXiPersonnel_Base::TXiPersonnel_Base;

  void InitialiserContenu(TypePersonnel& AEnregistrement) override;
  TypeModeIndexation ModeIndexationOrigine(const TypePersonnel& AArticle) const override {
    return ModeIndexOrigine(AArticle.OrigineCreation, OCPe_Expl_ChefDEtab, OCPe_Expl_ConseilDiscipline);
  }
  // How many distinct members live in the town.
  virtual Integer NombrePersonnelsDeVille(Cardinal ANumeroVille) const;

  // 0 when none.
  Cardinal NumeroDeNomPrenom(const String& ANom, const String& APrenom) const;
  // 0 for the user's origin or when none.
  Cardinal NumeroDeOrigine(TypeOrigineCreationPersonnel AOrigine) const;
  // The member whose login record of this product, for staff and teachers, holds that login;
  // the first by number when several; 0 when none.
  Cardinal NumeroDeLogin(const TypeLoginCrypte& ALogin) const;

  // The members whose field holds that number, in index order.
  TCardinalDynArray ListeDeAuthentifiant(Cardinal ANumero) const {
    return ListeNumerosDeChamp(FIndexAuthentifiant, &TypePersonnel::NumeroAuthentifiant, ANumero);
  }
  TCardinalDynArray ListeDeAuthentifiantCAS(Cardinal ANumero) const {
    return ListeNumerosDeChamp(FIndexAuthentifiantCAS, &TypePersonnel::NumeroAuthentifiantCAS, ANumero);
  }
  TCardinalDynArray ListeDeAuthentifiantENT(Cardinal ANumero) const {
    return ListeNumerosDeChamp(FIndexAuthentifiantENT, &TypePersonnel::NumeroAuthentifiantENT, ANumero);
  }
  TCardinalDynArray ListeDeAutorisation(Cardinal ANumero) const {
    return ListeNumerosDeChamp(FIndexAutorisation, &TypePersonnel::NumeroAutorisation, ANumero);
  }
  TCardinalDynArray ListeDeCivilite(Cardinal ANumero) const {
    return ListeNumerosDeChamp(FIndexCivilite, &TypePersonnel::NumeroCivilite, ANumero);
  }
  TCardinalDynArray ListeDeCoordonnees(Cardinal ANumero) const {
    return ListeNumerosDeChamp(FIndexCoordonnees, &TypePersonnel::NumeroCoordonnees, ANumero);
  }
  // The names trimmed.
  TCardinalDynArray ListeDeNomPrenom(StringView ANom, StringView APrenom) const;
  // Every member whose address is in the town (a full scan).
  TCardinalDynArray ListeDeVille(Cardinal ANumeroVille) const;

  // The member's rights profile; a cleared one (every right false) when the member or its
  // profile does not exist.
  void GetAutorisation(Cardinal ANumero, TypeAutorisationPersonnel& AAutorisation) const;
  // The member's address, the addresses' defaults when it has none; an unknown member raises
  // EExceptionArticleInexistant.
  void GetCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) const;
  Cardinal GetNumeroVille(Cardinal ANumero) const;
  bool GetCourrierPapierAutorise(Cardinal ANumero) const;
  // The member's function exists and is not supervision.
  bool EstFonctionHorsEncadrement(Cardinal ANumero) const;

  TXiAuthentifiant* Authentifiants() const noexcept { return FAuthentifiants; }
  TXiAutorisationPersonnel* Autorisations() const noexcept { return FAutorisations; }
  TXiCoordonnees* Coordonnees() const noexcept { return FCoordonnees; }
};

}  // namespace qv
