/*
 * Decides under which identifier a guardian or student is exported, and whether a value is still
 * free. Both kinds of person go through the same two rules, Libre and Export; Responsables and
 * Eleves wrap their table in a pair of functions, one reading a person, the other looking for
 * another holder. Nothing is written back, so a drawn value is not reserved and a second call may
 * draw another.
 */
#include "school/tables/communication/Requetes_Sconet.h"

#include <random>

#include "core/base/Exception.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

namespace {

// One generator seeded at its first use; the distribution includes both bounds, hence the limit
// minus 1.
Cardinal TirageParDefaut() {
  static std::minstd_rand Generateur{std::random_device{}()};
  return static_cast<Cardinal>(std::uniform_int_distribution<Cardinal>(0, TRequetesSconet::CLimiteExport - 1)(Generateur));
}

}  // namespace

TRequetesSconet::TRequetesSconet(TXiResponsable* AResponsables, TXiEleve* AEleves)
    : FTirage(&TirageParDefaut), FResponsables(AResponsables), FEleves(AEleves) {}

// 42 becomes 100042, and 100042 stays as it is, so applying it twice changes nothing more.
Cardinal TRequetesSconet::FormeGeneree(Cardinal AValeur) {
  if (EstIdPrvAbsent(AValeur) || AValeur >= CLimiteExport) return AValeur;
  return AValeur + CLimiteExport;
}

// 42 gives 100042 and 100042 gives 42; the two directions undo each other for values below 200000.
Cardinal TRequetesSconet::FormeAlternee(Cardinal AValeur) {
  if (EstIdPrvAbsent(AValeur)) return AValeur;
  return AValeur >= CLimiteExport ? AValeur % CLimiteExport : AValeur + CLimiteExport;
}

bool TRequetesSconet::Libre(const TypePersonnesIdPrv& AP, Cardinal AValeur, Cardinal ANumero, bool AExportableSeul) {
  if (EstIdPrvAbsent(AValeur) || (AExportableSeul && !EstIdPrvExportable(AValeur))) return false;
  if (AP.DetenuParAutre(AValeur, ANumero)) return false;
  // 42 is free only if 100042 is too. The inner call passes false because 100042 would fail the
  // exportable test, and it goes no deeper since 100042 is not below the limit.
  return !EstIdPrvExportable(AValeur) || Libre(AP, AValeur + CLimiteExport, ANumero, false);
}

Cardinal TRequetesSconet::Export(const TypePersonnesIdPrv& AP, Cardinal ANumero, bool& AEstPropre) const {
  AEstPropre = false;
  Cardinal IdPrv = 0;
  Cardinal Ident = 0;
  if (!AP.Lire(ANumero, IdPrv, Ident)) return CIdPrvAucun;
  if (EstIdPrvExportable(IdPrv)) {
    AEstPropre = true;
    return IdPrv;
  }
  // A stored 100042 proposes 42; with nothing stored Ident is proposed, and dropped below if it is
  // 100000 or more.
  const Cardinal Candidat = EstIdPrvAbsent(IdPrv) ? Ident : IdPrv % CLimiteExport;
  if (EstIdPrvExportable(Candidat) && Libre(AP, Candidat, ANumero, true)) return Candidat;
  // Draws may repeat, so the count bounds the search without proving that every value is taken.
  for (Cardinal I = 0; I < CLimiteExport; ++I) {
    // The modulo keeps the value in range even when FTirage has been replaced.
    const Cardinal Tire = FTirage() % CLimiteExport;
    if (Libre(AP, Tire, ANumero, true)) return Tire;
  }
  return CIdPrvAucun;
}

TRequetesSconet::TypePersonnesIdPrv TRequetesSconet::Responsables() const {
  // The functions capture this, so the pair must not outlive the query object.
  return {[this](Cardinal N, Cardinal& AIdPrv, Cardinal& AIdent) {
            TypeResponsable R;
            if (N == 0 || !FResponsables->LireSiExiste(N, R)) return false;
            AIdPrv = R.IdPrv;
            AIdent = R.Ident;
            return true;
          },
          [this](Cardinal V, Cardinal N) {
            const Cardinal Autre = FResponsables->GetNumeroParIdPrv(V);
            return Autre != 0 && Autre != N;
          }};
}

TRequetesSconet::TypePersonnesIdPrv TRequetesSconet::Eleves() const {
  return {[this](Cardinal N, Cardinal& AIdPrv, Cardinal& AIdent) {
            TypeEleve E;
            if (N == 0 || !FEleves->LireSiExiste(N, E)) return false;
            AIdPrv = E.IdPrv;
            AIdent = E.Ident;
            return true;
          },
          [this](Cardinal V, Cardinal N) {
            // The student himself may be in the list, so the search goes on until it meets someone
            // else.
            for (const Cardinal Autre : FEleves->ListeNumerosDeChamp(FEleves->FIndexIdPrv, &TypeEleve::IdPrv, V))
              if (Autre != N) return true;
            return false;
          }};
}

bool TRequetesSconet::IdPrvLibrePourResponsable(Cardinal AValeur, Cardinal ANumeroResponsable, bool AExportableSeul) const {
  return Libre(Responsables(), AValeur, ANumeroResponsable, AExportableSeul);
}

Cardinal TRequetesSconet::GetIdPrvExportResponsable(Cardinal ANumeroResponsable, bool& AEstPropre) const {
  return Export(Responsables(), ANumeroResponsable, AEstPropre);
}

bool TRequetesSconet::IdPrvLibrePourEleve(Cardinal AValeur, Cardinal ANumeroEleve, bool AExportableSeul) const {
  return Libre(Eleves(), AValeur, ANumeroEleve, AExportableSeul);
}

Cardinal TRequetesSconet::GetIdPrvExportEleve(Cardinal ANumeroEleve, bool& AEstPropre) const {
  return Export(Eleves(), ANumeroEleve, AEstPropre);
}

TRequetesSconet& RequetesSconet(TBaseXi* ABase) {
  auto* Dor = dynamic_cast<TBaseXiDor*>(ABase);
  // A null base fails the cast as well and raises the same exception.
  TRequetesSconet* R = Dor ? Dor->Requetes<TRequetesSconet>() : nullptr;
  if (!R) throw Exception(u"TRequetesSconet");
  return *R;
}

template <>
TRequetesSconet* TBaseXiDor::CreerRequetesReellesVlt<TRequetesSconet>() {
  return EnregistrerRequetes(std::make_unique<TRequetesSconet>(Table<TXiResponsable>(), Table<TXiEleve>()));
}

}  // namespace qv
