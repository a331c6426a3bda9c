// The login queries of one kind of person: where a person's login records are (one per kind of
// authentication), who owns a login, and the logins and passwords made for him. They never
// write the tables: they fill record buffers and answer numbers. One subclass per kind of person
// (teachers here; students, staff and inspectors in their units beside; guardians and tutors in
// school/tables/contacts) reads the person's table through the helpers at the end of this file.
//
// Random texts come from the cryptographic source (TCustomCodage::GetRandomString). Logins and
// passwords stay ciphered buffers: a clear or displayable password is read in-process only.
#pragma once

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/objets/InfoType.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiProfesseur;

QV_RESOURCESTRING(SImpossibleGenererIdentifiantUnique, u"Impossible de générer un identifiant unique.")

using TypeEnsembleGenresAuthentifiant = TEnsemble<TypeGenreAuthentifiant>;

class TRequetesAuthentifiant : public TRequetesXi {
 public:
  // The own, the digital-workspace and the CAS kinds unless told otherwise.
  TRequetesAuthentifiant(TXiAuthentifiant* AAuthentifiants, TypeGenreConnexion AGenreConnexion,
                         TypeEnsembleGenresAuthentifiant AGenres = {GAut_Dorvan, GAut_ENT, GAut_CAS})
      : FAuthentifiants(AAuthentifiants), FGenreConnexion(AGenreConnexion), FGenres(AGenres) {}

  TypeGenreConnexion GenreConnexion() const noexcept { return FGenreConnexion; }
  // The kinds of authentication this kind of person has.
  TypeEnsembleGenresAuthentifiant GenresAuthentifiant() const noexcept { return FGenres; }

  // The person's login record of that kind; 0 for a kind the person has no field for, or a
  // person that does not exist.
  virtual Cardinal GetNumeroAuthentifiant(Cardinal ANumeroPersonne, TypeGenreAuthentifiant AGenre) const = 0;
  // The one person whose field of that kind holds the record; 0 when none or several.
  virtual Cardinal GetPersonneDAuthentifiant(Cardinal ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre) const = 0;
  // Both cleared, then the person's surname and first name(s); a missing person raises
  // EExceptionArticleInexistant.
  virtual void GetNomPrenom(Cardinal ANumeroPersonne, String& ANom, String& APrenoms) const = 0;

  // 16 for the digital workspace, 5 for the other kinds.
  static Integer LongueurMinimaleLogin(TypeGenreAuthentifiant AGenre) noexcept { return AGenre == GAut_ENT ? 16 : 5; }
  // Whether a record of that login and kind exists for any kind of person, AAuthentifiantPropre
  // (the caller's own record, or 0) alone not counting.
  bool LoginDejaPris(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre, Cardinal AAuthentifiantPropre) const;
  // ALogin := ABase when free (APersonne's own record of that kind not counting), else ABase
  // followed by 1, 2 ... 999 (the base cut so that the number fits a login); when all are taken
  // ALogin holds ABase followed by 1000 and "Impossible de générer un identifiant unique." is
  // raised.
  void RendreLoginUnique(StringView ABase, TypeGenreAuthentifiant AGenre, TypeLoginCrypte& ALogin,
                         Cardinal APersonne) const;
  // From the names, upper-cased without - _ , and ' (blanks kept), reduced to US-ASCII, then
  // made unique: the whole surname, or when it is shorter than the kind's minimum the surname
  // completed by the first names, then by random digits 0 to 8.
  void GenererLoginNomPrenom(TypeGenreAuthentifiant AGenre, StringView ANom, TypeLoginCrypte& ALogin, Cardinal APersonne,
                             StringView APrenoms) const;
  // The same names: three characters of the surname and two of the first names, completed by
  // random digits 0 to 8 up to the kind's minimum.
  void GenererLoginInitiales(TypeGenreAuthentifiant AGenre, StringView ANom, TypeLoginCrypte& ALogin, Cardinal APersonne,
                             StringView APrenoms) const;
  // Distinct random characters, as many as the kind's minimum (capitals, and digits for the
  // digital workspace), drawn again while taken; after 1000 taken draws "Impossible de générer
  // un identifiant unique." is raised.
  void GenererLoginAleatoire(TypeGenreAuthentifiant AGenre, TypeLoginCrypte& ALogin) const;
  // From the person's names by AMode (0 GenererLoginNomPrenom, 1 GenererLoginInitiales, 2
  // GenererLoginAleatoire); another mode leaves ALogin as it is.
  void GenererLogin(Cardinal ANumeroPersonne, Byte AMode, TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre) const;
  // The login a new record of that kind starts with: from the names for the own kind, from the
  // surname alone for the teacher edition, at random for the digital workspace, empty for CAS.
  void GenererLoginPourGenre(StringView ANom, StringView APrenoms, TypeLoginCrypte& ALogin, Cardinal APersonne,
                             TypeGenreAuthentifiant AGenre) const;

  // The record of exactly that login and kind for this kind of person (ANumero); false when
  // none, or when it is APersonne's own record of that kind.
  bool LoginUtiliseParAutre(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre, Cardinal& ANumero,
                            Cardinal APersonne) const;
  bool LoginEstLibre(TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin, Cardinal APersonne) const {
    Cardinal Numero = 0;
    return !LoginUtiliseParAutre(ALogin, AGenre, Numero, APersonne);
  }
  // The person that owns the login of that kind (APersonne, 0 when none), AExclue's own record
  // left out.
  bool ChercherPersonneDeLogin(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre, Cardinal& APersonne,
                               Cardinal AExclue) const;
  Cardinal GetPersonneDeLogin(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre) const;
  // The owner of that login of the product's own web spaces, of the digital workspace.
  Cardinal GetPersonneDeLoginEspace(const TypeLoginCrypte& ALogin) const { return GetPersonneDeLogin(ALogin, GAut_Dorvan); }
  Cardinal GetPersonneDeLoginENT(const TypeLoginCrypte& ALogin) const { return GetPersonneDeLogin(ALogin, GAut_ENT); }

  // ALongueur distinct characters of capitals and digits, upper-cased.
  static void GenererMotDePasseAleatoire(Integer ALongueur, TypeMotDePasseCrypte& AMotDePasse);
  // The password a new record of that kind starts with: 6 characters for the own kind, empty
  // for the other three; another value leaves it as it is.
  static void GenererMotDePasse(TypeGenreAuthentifiant AGenre, TypeMotDePasseCrypte& AMotDePasse);
  // 12 characters.
  static void GenererMotDePasseLong(TypeMotDePasseCrypte& AMotDePasse) { GenererMotDePasseAleatoire(12, AMotDePasse); }

  // The person's record of that kind; the table's defaults of that kind when he has none.
  void LireAuthentifiantDePersonne(Cardinal ANumeroPersonne, TypeGenreAuthentifiant AGenre,
                                   TypeAuthentifiant& AAuthentifiant) const;
  void LireAuthentifiant(Cardinal ANumeroPersonne, TypeAuthentifiant& A) const { LireAuthentifiantDePersonne(ANumeroPersonne, GAut_Dorvan, A); }
  void LireAuthentifiantENT(Cardinal ANumeroPersonne, TypeAuthentifiant& A) const { LireAuthentifiantDePersonne(ANumeroPersonne, GAut_ENT, A); }
  void LireAuthentifiantCAS(Cardinal ANumeroPersonne, TypeAuthentifiant& A) const { LireAuthentifiantDePersonne(ANumeroPersonne, GAut_CAS, A); }
  void LireAuthentifiantDastrel(Cardinal ANumeroPersonne, TypeAuthentifiant& A) const {
    LireAuthentifiantDePersonne(ANumeroPersonne, GAut_Dastrel, A);
  }
  TypeLoginCrypte GetLoginDePersonne(Cardinal ANumeroPersonne, TypeGenreAuthentifiant AGenre) const;
  TypeLoginCrypte GetLogin(Cardinal ANumeroPersonne) const { return GetLoginDePersonne(ANumeroPersonne, GAut_Dorvan); }
  TypeLoginCrypte GetLoginENT(Cardinal ANumeroPersonne) const { return GetLoginDePersonne(ANumeroPersonne, GAut_ENT); }
  TypeLoginCrypte GetLoginCAS(Cardinal ANumeroPersonne) const { return GetLoginDePersonne(ANumeroPersonne, GAut_CAS); }
  TypeMotDePasseCrypte GetMotDePasseDePersonne(Cardinal ANumeroPersonne, TypeGenreAuthentifiant AGenre) const;
  TypeMotDePasseCrypte GetMotDePasse(Cardinal ANumeroPersonne) const { return GetMotDePasseDePersonne(ANumeroPersonne, GAut_Dorvan); }
  TypeMotDePasseCrypte GetMotDePasseDastrel(Cardinal ANumeroPersonne) const {
    return GetMotDePasseDePersonne(ANumeroPersonne, GAut_Dastrel);
  }
  // Whether the person's own password is hidden.
  bool MotDePasseMasque(Cardinal ANumeroPersonne) const;
  // "*****" when the record's password is hidden, else its password (for the server's own
  // display; never sent to a client, journalled or traced).
  static void MotDePasseAffichable(const TypeAuthentifiant& AAuthentifiant, TypeMotDePasseCrypte& AMotDePasse);
  TypeMotDePasseCrypte GetMotDePasseAffichable(Cardinal ANumeroPersonne) const;

 protected:
  TXiAuthentifiant* FAuthentifiants;
  TypeGenreConnexion FGenreConnexion;
  TypeEnsembleGenresAuthentifiant FGenres;
};

// What a subclass reads of its person's table TTable (complete where these are instantiated):
// the fields NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantCAS (and
// NumeroAuthentifiantDastrel when the record has it) with their indexes, Nom, and Prenom or
// Prenoms.
namespace detail {

template <class TEnregistrement>
Cardinal TEnregistrement::*ChampAuthentifiant(TypeGenreAuthentifiant AGenre) {
  switch (AGenre) {
    case GAut_Dorvan: return &TEnregistrement::NumeroAuthentifiant;
    case GAut_ENT: return &TEnregistrement::NumeroAuthentifiantENT;
    case GAut_CAS: return &TEnregistrement::NumeroAuthentifiantCAS;
    case GAut_Dastrel:
      if constexpr (requires { &TEnregistrement::NumeroAuthentifiantDastrel; })
        return &TEnregistrement::NumeroAuthentifiantDastrel;
      break;
  }
  return nullptr;
}

template <class TTable>
Cardinal NumeroAuthentifiantDePersonne(const TTable* APersonnes, Cardinal APersonne, TypeGenreAuthentifiant AGenre) {
  using T = typename TTable::TEnregistrement;
  Cardinal T::*Champ = ChampAuthentifiant<T>(AGenre);
  T P{};
  if (!APersonnes || APersonne == 0 || !Champ || !APersonnes->LireSiExiste(APersonne, P)) return 0;
  return P.*Champ;
}

template <class TTable>
Cardinal PersonneDAuthentifiant(const TTable* APersonnes, Cardinal AAuthentifiant, TypeGenreAuthentifiant AGenre) {
  using T = typename TTable::TEnregistrement;
  if (!APersonnes || AAuthentifiant == 0) return 0;
  TCardinalDynArray Personnes;
  switch (AGenre) {
    case GAut_Dorvan:
      Personnes = APersonnes->ListeNumerosDeChamp(APersonnes->FIndexAuthentifiant, &T::NumeroAuthentifiant, AAuthentifiant);
      break;
    case GAut_ENT:
      Personnes = APersonnes->ListeNumerosDeChamp(APersonnes->FIndexAuthentifiantENT, &T::NumeroAuthentifiantENT, AAuthentifiant);
      break;
    case GAut_CAS:
      Personnes = APersonnes->ListeNumerosDeChamp(APersonnes->FIndexAuthentifiantCAS, &T::NumeroAuthentifiantCAS, AAuthentifiant);
      break;
    case GAut_Dastrel:
      if constexpr (requires { &T::NumeroAuthentifiantDastrel; })
        Personnes = APersonnes->ListeNumerosDeChamp(APersonnes->FIndexAuthentifiantDastrel, &T::NumeroAuthentifiantDastrel,
                                                    AAuthentifiant);
      break;
  }
  return Personnes.size() == 1 ? Personnes.front() : 0;
}

template <class TTable>
void NomPrenomDePersonne(const TTable* APersonnes, Cardinal APersonne, String& ANom, String& APrenoms) {
  using T = typename TTable::TEnregistrement;
  ANom.clear();
  APrenoms.clear();
  T P{};
  APersonnes->LireArticleExistant(APersonne, P);
  ANom = P.Nom;
  if constexpr (requires { P.Prenoms; })
    APrenoms = P.Prenoms;
  else
    APrenoms = P.Prenom;
}

}  // namespace detail

// The login queries of a kind of person whose records are in TTable (by the helpers above).
// A subclass names the table and the connection kind; its unit instantiates this class with
// its table's header (the header of a subclass declares the instantiation extern).
template <class TTable>
class TRequetesAuthentifiantDe : public TRequetesAuthentifiant {
 public:
  TRequetesAuthentifiantDe(TXiAuthentifiant* AAuthentifiants, TTable* APersonnes, TypeGenreConnexion AGenreConnexion,
                           TypeEnsembleGenresAuthentifiant AGenres = {GAut_Dorvan, GAut_ENT, GAut_CAS})
      : TRequetesAuthentifiant(AAuthentifiants, AGenreConnexion, AGenres), FPersonnes(APersonnes) {}

  Cardinal GetNumeroAuthentifiant(Cardinal ANumeroPersonne, TypeGenreAuthentifiant AGenre) const override;
  Cardinal GetPersonneDAuthentifiant(Cardinal ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre) const override;
  void GetNomPrenom(Cardinal ANumeroPersonne, String& ANom, String& APrenoms) const override;

 private:
  TTable* FPersonnes;
};

template <class TTable>
Cardinal TRequetesAuthentifiantDe<TTable>::GetNumeroAuthentifiant(Cardinal ANumeroPersonne,
                                                                  TypeGenreAuthentifiant AGenre) const {
  return detail::NumeroAuthentifiantDePersonne(FPersonnes, ANumeroPersonne, AGenre);
}
template <class TTable>
Cardinal TRequetesAuthentifiantDe<TTable>::GetPersonneDAuthentifiant(Cardinal ANumeroAuthentifiant,
                                                                     TypeGenreAuthentifiant AGenre) const {
  return detail::PersonneDAuthentifiant(FPersonnes, ANumeroAuthentifiant, AGenre);
}
template <class TTable>
void TRequetesAuthentifiantDe<TTable>::GetNomPrenom(Cardinal ANumeroPersonne, String& ANom, String& APrenoms) const {
  detail::NomPrenomDePersonne(FPersonnes, ANumeroPersonne, ANom, APrenoms);
}

// The teachers' logins: own, digital workspace, CAS and teacher edition.
extern template class TRequetesAuthentifiantDe<TXiProfesseur>;

class TRequetesAuthentifiantProfesseur : public TRequetesAuthentifiantDe<TXiProfesseur> {
 public:
  TRequetesAuthentifiantProfesseur(TXiAuthentifiant* AAuthentifiants, TXiProfesseur* AProfesseurs)
      : TRequetesAuthentifiantDe(AAuthentifiants, AProfesseurs, GConnex_PersonnelProfs,
                                 {GAut_Dorvan, GAut_ENT, GAut_CAS, GAut_Dastrel}) {}
};

}  // namespace qv
