#include "school/stored/people/NetTableDor_EleveGEP.h"

#include <type_traits>

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/lists/TableDor_Ville.h"

namespace qv {

namespace {

template <class TNet>
void ConvertirEleveGEPKRT(TNetXiDor& T, const TNet& N, TypeEleveGEP& X, TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(T, N, X, E);
  X.ATraiter = false;
  X.DateModifSconet = 0;

  X.InfoNaissance.Date = N.InfoNaissance.Date;
  X.InfoNaissance.NumeroVilleNaissance = T.IdentVersNumero<TXiVille>(N.InfoNaissance.IdentVilleNaissance, false, E);
  X.InfoNaissance.NumeroPaysNat = T.IdentVersNumero<TXiPays>(N.InfoNaissance.IdentPaysNat, false, E);
  X.InfoNaissance.NumeroPaysNaissance = T.IdentVersNumero<TXiPays>(N.InfoNaissance.IdentPaysNaissance, false, E);
  X.InfoNaissance.Sexe = N.InfoNaissance.Sexe;

  const auto& Actuelle = N.InfosAnnees[0];
  X.InfoAnneeEnCours.Redoublant = Actuelle.Redoublant;
  X.InfoAnneeEnCours.DateDebutScolarite = Actuelle.DateDebutScolarite;
  X.InfoAnneeEnCours.DateFinScolarite = Actuelle.DateFinScolarite;
  X.InfoAnneeEnCours.NumeroMEFGEP = T.IdentVersNumero<TXiMEFGEP>(Actuelle.IdentMEF, false, E);
  if constexpr (std::is_same_v<TNet, TypeNetEleveGEPKRTAvant1600>) {
    // Required then; the regime without long label means none.
    const Cardinal Regime = T.IdentVersNumero<TXiRegimeEleve>(Actuelle.IdentRegimeEleve, true, E, u"IdentRegimeEleve", X.Ident);
    const auto* Regimes = T.TableDeBase<TXiRegimeEleve>();
    X.InfoAnneeEnCours.NumeroRegimeEleve = Regimes && Regime != 0 && Regime == Regimes->GetRegimeSansLibelle() ? 0 : Regime;
  } else {
    X.InfoAnneeEnCours.NumeroRegimeEleve = T.IdentVersNumero<TXiRegimeEleve>(Actuelle.IdentRegimeEleve, false, E);
  }
  X.InfoAnneeEnCours.NumeroStatutEleve = T.IdentVersNumero<TXiStatutEleve>(Actuelle.IdentStatutEleve, false, E);
  const auto* RegimesSortie = T.TableDeBase<TXiRegimeSortie>();
  X.InfoAnneeEnCours.NumeroRegimeSortie = RegimesSortie ? RegimesSortie->NumeroRegimeSortieParDefaut() : 0;

  const auto& Precedente = N.InfosAnnees[1];
  X.InfoAnneePrecedente.NumeroMEFGEP = T.IdentVersNumero<TXiMEFGEP>(Precedente.IdentMEF, false, E);
  X.InfoAnneePrecedente.NomClasse = TexteCourtBorne(Precedente.NomClasse);
  X.InfoAnneePrecedente.NumeroEtablissement = 0;

  X.NumeroProvenance = T.IdentVersNumero<TXiProvenance>(N.IdentProvenance, false, E);
  X.NumeroMotifDeSortie = T.IdentVersNumero<TXiMotifDeSortie>(N.IdentMotifDeSortie, false, E);
  X.NumeroDivision = T.IdentVersNumero<TXiDivisionGEP>(N.IdentDivision, false, E);
  const auto* Divisions = T.TableDeBase<TXiDivisionGEP>();
  const auto* EtablissementsBase = T.TableDeBase<TXiEtablissementBase>();
  if (Divisions && X.NumeroDivision != 0 && Divisions->ArticleExiste(X.NumeroDivision))
    X.NumeroEtablissementBase = Divisions->Lire(X.NumeroDivision).NumeroEtablissementBase;
  else
    X.NumeroEtablissementBase = EtablissementsBase ? EtablissementsBase->GetNumeroEtablissementPrincipal() : 0;
}

}  // namespace

QV_CONVERSIONS_EleveGEP

QV_INSTANCIATEUR_NET_DOR(ELEVEGEP, &TInstanciateurEleveGEP::Instancier)

}  // namespace qv
