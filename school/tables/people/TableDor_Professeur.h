// The teachers of the school year: identity, administrative career, service quotas, login
// records, rights profile and links to the teachers' reference lists. Two teachers are built in:
// the one with an empty name and, in the bases that have it, "- Non encore désigné -"; neither
// can be changed or deleted, and both are left out of the extractions and counts. The record,
// TXiProfesseur_Base with its indexes and references come from TableDor_Professeur.schema.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Professeur.schema.h"
#include "tables/EtatPropreXi.h"

namespace qv {

class TXiProfesseur : public TXiProfesseur_Base {
  QV_CLASSE(TXiProfesseur)
 public:
  using TXiProfesseur_Base::TXiProfesseur_Base;

  // Zeroed; one occurrence, the resources' default weekly quota, at most one hour of services,
  // the built-in permanent status, the empty subject, the first built-in rights profile, a main
  // post, receiving the general information. The login records and the constraints record are
  // left at 0: whoever creates the teacher gives them.
  void InitialiserContenu(TypeProfesseur& AEnregistrement) override;

  // The two built-in teachers follow the transaction levels; Vider forgets them.
  std::unique_ptr<TEtatXi> NouvelEtat() const override { return TEtat::Nouveau(*this); }
  void SauverEtat(TEtatXi& AEtat) const override { TEtat::Sauver(*this, AEtat, FPredefinis); }
  void CopierEtat(const TEtatXi& ASource) override { FPredefinis = TEtat::Copier(*this, ASource); }
  void Vider() override;

  // The teacher with an empty name and "- Non encore désigné -", set by the built-in-articles
  // manager (0: none).
  Cardinal NumeroProfesseurVide() const noexcept { return FPredefinis.FVide; }
  Cardinal NumeroProfesseurNonDesigne() const noexcept { return FPredefinis.FNonDesigne; }
  void SetNumeroProfesseurVide(Cardinal ANumero) { ChangerEtatPropre(*this, FPredefinis.FVide, ANumero); }
  void SetNumeroProfesseurNonDesigne(Cardinal ANumero) { ChangerEtatPropre(*this, FPredefinis.FNonDesigne, ANumero); }

  // False for the two built-in teachers, true for any other number.
  bool EstProfesseurUtilisateur(Cardinal ANumero) const noexcept {
    return ANumero != FPredefinis.FVide && ANumero != FPredefinis.FNonDesigne;
  }
  bool EstModifiable(Cardinal ANumero) override { return EstProfesseurUtilisateur(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstProfesseurUtilisateur(ANumero); }

  // Without the flag ChercherParNomPrenom; with it, the first teacher at or after the names
  // reduced to 7-bit ASCII, when both names equal the arguments ignoring case and accents.
  Cardinal ChercherParIdentite(const String& ANom, const String& APrenom, bool ASansCasseNiAccents) const;
  // The teachers of those names, both trimmed first.
  TCardinalDynArray NumerosProfesseursDeNomPrenom(StringView ANom, StringView APrenom) const;

  // The teachers whose field equals the number, in index order.
  TCardinalDynArray NumerosProfesseursDAuthentifiant(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDAuthentifiantCAS(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDAuthentifiantENT(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDAuthentifiantDastrel(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDAutorisation(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDeCivilite(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDeCoordonnees(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDeDiscipline(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDeDisciplineRecrut(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDeFonctionProf(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDeGrade(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDInspecteur(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDeMatierePref(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDeModaliteAffectation(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDeModaliteService(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDeNatureSupport(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDeStatut(Cardinal ANumero) const;
  TCardinalDynArray NumerosProfesseursDeVilleNaissance(Cardinal ANumero) const;

  // The extracted teachers but the built-in ones.
  TypeEnsembleCardinal NumerosProfesseursExtraits() const;
  // The teachers less each built-in teacher that exists.
  Cardinal NombreProfesseursUtilisateur() const;

  // The teacher's address record; the addresses table's defaults when the teacher or his
  // address does not exist.
  void LireCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) const;
  void LireCoordonneesDeRecord(const TypeProfesseur& AProfesseur, TypeCoordonnees& ACoordonnees) const;
  // The town of the teacher's address (0 when the teacher does not exist); its country.
  Cardinal NumeroVilleDeProfesseur(Cardinal ANumero) const;
  Cardinal NumeroPaysDeProfesseur(Cardinal ANumero) const;
  // The teachers whose address record is in that town, in that country.
  TypeEnsembleCardinal NumerosProfesseursDeVille(Cardinal ANumeroVille) const;
  TypeEnsembleCardinal NumerosProfesseursDePays(Cardinal ANumeroPays) const;
  Cardinal NombreProfesseursDeVille(Cardinal ANumeroVille) const;

  // The teacher's rights profile; the empty record when the teacher or the profile is missing.
  void LireAutorisation(Cardinal ANumero, TypeAutorisationProfesseur& AAutorisation) const;

 private:
  struct TNumerosPredefinis {
    Cardinal FVide = 0;
    Cardinal FNonDesigne = 0;
  };
  using TEtat = TEtatTablePropre<TNumerosPredefinis>;

  // The teachers holding one of the addresses.
  TypeEnsembleCardinal NumerosProfesseursDesCoordonnees(const TCardinalDynArray& ACoordonnees) const;

  TNumerosPredefinis FPredefinis;
};

}  // namespace qv
