// The identifiers (IdPrv) under which guardians and students are written to the national
// exchange: an exported identifier is below 100000; one the school generated is kept in IdPrv in
// its generated form, the exported value plus 100000, so that generated and national
// identifiers never collide; 0xFFFFFFFF is none. Nothing is kept between calls.
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiEleve;
class TXiResponsable;

class TRequetesSconet : public TRequetesXi {
 public:
  static constexpr Cardinal CIdPrvAucun = 0xFFFFFFFFu;
  static constexpr Cardinal CLimiteExport = 100000;

  // None of the tables is owned.
  TRequetesSconet(TXiResponsable* AResponsables, TXiEleve* AEleves);

  static bool EstIdPrvExportable(Cardinal AValeur) { return AValeur < CLimiteExport; }
  static bool EstIdPrvAbsent(Cardinal AValeur) { return AValeur == CIdPrvAucun; }
  static bool EstIdPrvGenere(Cardinal AValeur) { return AValeur != CIdPrvAucun && AValeur >= CLimiteExport; }
  // None stays none, a generated form stays, an exported value gets 100000 added.
  static Cardinal FormeGeneree(Cardinal AValeur);
  // None stays none, a generated form gives its exported value, an exported value its generated
  // form.
  static Cardinal FormeAlternee(Cardinal AValeur);

  // AValeur may be the guardian's: not none (nor at least 100000 with AExportableSeul), held by
  // no other guardian, and, below 100000, its generated form free the same way.
  bool IdPrvLibrePourResponsable(Cardinal AValeur, Cardinal ANumeroResponsable, bool AExportableSeul) const;
  // The identifier to export for the guardian: his national one (AEstPropre set), else his
  // generated one, his Ident when none is stored, or the first free value of up to 100000 draws
  // in 0 .. 99999; none when the guardian does not exist or nothing is free.
  Cardinal GetIdPrvExportResponsable(Cardinal ANumeroResponsable, bool& AEstPropre) const;
  // The same rules over the students' IdPrv.
  bool IdPrvLibrePourEleve(Cardinal AValeur, Cardinal ANumeroEleve, bool AExportableSeul) const;
  Cardinal GetIdPrvExportEleve(Cardinal ANumeroEleve, bool& AEstPropre) const;

  // The draws in 0 .. 99999 (the program's pseudo-random generator by default; a test gives its
  // own).
  std::function<Cardinal()> FTirage;

 private:
  // The rule over one table: whether the person exists, his IdPrv and Ident, and whether another
  // person than ANumero holds the value.
  struct TypePersonnesIdPrv {
    std::function<bool(Cardinal ANumero, Cardinal& AIdPrv, Cardinal& AIdent)> Lire;
    std::function<bool(Cardinal AValeur, Cardinal ANumero)> DetenuParAutre;
  };
  static bool Libre(const TypePersonnesIdPrv& AP, Cardinal AValeur, Cardinal ANumero, bool AExportableSeul);
  Cardinal Export(const TypePersonnesIdPrv& AP, Cardinal ANumero, bool& AEstPropre) const;
  TypePersonnesIdPrv Responsables() const;
  TypePersonnesIdPrv Eleves() const;

  TXiResponsable* FResponsables;
  TXiEleve* FEleves;
};

// The query object of a school base; a base that is not one raises an Exception naming it.
TRequetesSconet& RequetesSconet(TBaseXi* ABase);

}  // namespace qv
