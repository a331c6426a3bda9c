#include "school/tables/timetable/Requetes_Domaines.h"

#include <algorithm>
#include <cmath>

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace qv {

namespace {

constexpr Int64 cNombreJours = 52 * 7;

// The whole number of days from AOrigine to ADate, kept within one day either side of the 52
// weeks: a date read from a file may be anything, the loops over days stay short.
Int64 JoursDepuis(TDateTime AOrigine, TDateTime ADate) {
  const double L = std::round(ADate - AOrigine);
  if (!(L >= -1)) return -1;  // NaN too
  return L > cNombreJours ? cNombreJours : static_cast<Int64>(L);
}

}  // namespace

TRequetesDomaines::TRequetesDomaines(TXiCalendrier*, TXiPeriodeCalendrier* APeriodes,
                                     TXiRelationAlternancePeriodeCalendrierCalendrier* ALiens,
                                     TXiJourFerie* AJoursFeries, TParametresAnnee* AAnnee, TParametresGrille* AGrille,
                                     TParametresConfiguration*)
    : FPeriodes(APeriodes), FLiens(ALiens), FJoursFeries(AJoursFeries), FAnnee(AAnnee), FGrille(AGrille) {}

TRequetesDomaines::TypeCadreSemaines TRequetesDomaines::LireCadre() const {
  TypeCadreSemaines R;
  if (FAnnee) {
    R.PremiereDate = FAnnee->GetPremiereDate();
    R.DerniereDate = FAnnee->GetDerniereDate();
    R.PremiereDateSemaine = FAnnee->GetPremiereDateSemaine();
    R.DerniereDateSemaine = FAnnee->GetDerniereDateSemaine();
  }
  if (FGrille) R.JoursOuvres = FGrille->GetJoursOuvres();
  return R;
}

TRequetesDomaines::TypeEntreesSemainesFermees TRequetesDomaines::LireEntrees() const {
  TypeEntreesSemainesFermees R;
  R.Cadre = LireCadre();
  if (FJoursFeries) {
    R.JoursFeries.reserve(FJoursFeries->NombreArticles());
    TypeParcoursXi LParcours;
    FJoursFeries->InitialiserParcours(LParcours);
    while (FJoursFeries->Suivant(LParcours)) {
      const TypeJourFerie& L = FJoursFeries->ArticleParcours(LParcours)->FContenu;
      R.JoursFeries.push_back({L.DateDebut, L.DateFin});
    }
  }
  return R;
}

bool TRequetesDomaines::EntreesInchangees() const {
  if (!FSemainesFermeesCalculees || !(LireCadre() == FEntrees.Cadre)) return false;
  const std::vector<std::array<TDateTime, 2>>& LConnus = FEntrees.JoursFeries;
  if (!FJoursFeries) return LConnus.empty();
  if (FJoursFeries->NombreArticles() != LConnus.size()) return false;
  size_t I = 0;
  TypeParcoursXi LParcours;
  FJoursFeries->InitialiserParcours(LParcours);
  while (FJoursFeries->Suivant(LParcours)) {
    const TypeJourFerie& L = FJoursFeries->ArticleParcours(LParcours)->FContenu;
    if (I >= LConnus.size() || LConnus[I][0] != L.DateDebut || LConnus[I][1] != L.DateFin) return false;
    ++I;
  }
  return I == LConnus.size();
}

TypeDomaine TRequetesDomaines::CalculerSemainesFermees(const TypeEntreesSemainesFermees& AEntrees) {
  // One bit per day of the grid week, per week 1 to 52; the weeks beyond the year's grid weeks
  // have no open day.
  std::array<Byte, 53> LOuverts{};
  Byte LSemaineGrille = 0;
  for (Integer J = 0; J < 7; ++J)
    if (AEntrees.Cadre.JoursOuvres[J]) LSemaineGrille |= Byte(1u << J);
  const Int64 LNombreSemaines = JoursDepuis(AEntrees.Cadre.PremiereDateSemaine, AEntrees.Cadre.DerniereDateSemaine) / 7 + 1;
  for (Int64 S = 1; S <= std::min<Int64>(LNombreSemaines, 52); ++S) LOuverts[S] = LSemaineGrille;

  const TDateTime LOrigine = AEntrees.Cadre.PremiereDateSemaine;
  const auto FermerJours = [&](TDateTime ADebut, TDateTime AFin) {
    const Int64 LFin = JoursDepuis(LOrigine, AFin);
    for (Int64 D = std::max<Int64>(JoursDepuis(LOrigine, ADebut), 0); D <= LFin && D < cNombreJours; ++D)
      LOuverts[D / 7 + 1] &= Byte(~(1u << (D % 7)));
  };
  FermerJours(AEntrees.Cadre.PremiereDateSemaine, AEntrees.Cadre.PremiereDate - 1);
  FermerJours(AEntrees.Cadre.DerniereDate + 1, AEntrees.Cadre.DerniereDateSemaine);
  for (const auto& LFerie : AEntrees.JoursFeries) FermerJours(LFerie[0], LFerie[1]);

  TypeDomaine R;
  for (Integer S = 1; S <= 52; ++S)
    if (LOuverts[S] == 0) R.Inclure(S);
  return R;
}

TypeDomaine TRequetesDomaines::DomaineSemainesFermees() const {
  if (!EntreesInchangees()) {
    FEntrees = LireEntrees();
    FSemainesFermees = CalculerSemainesFermees(FEntrees);
    FSemainesFermeesCalculees = true;
  }
  return FSemainesFermees;
}

bool TRequetesDomaines::InvaliderSemainesFermees() {
  const bool R = FSemainesFermeesCalculees;
  FSemainesFermeesCalculees = false;
  return R;
}

Integer TRequetesDomaines::NombreSemainesOuvertes(TypeDomaine ADomaine) const {
  return (ADomaine - DomaineSemainesFermees()).NombreSemaines();
}

TypeDomaine TRequetesDomaines::DomaineEtenduAuxPeriodes(TypeDomaine ADomaine, Cardinal ACalendrier) const {
  TypeDomaine R;
  const Cardinal LAnnee = FPeriodes->NumeroPeriodeAnneeComplete();
  const bool LAnneeExiste = LAnnee != 0 && FPeriodes->ArticleExiste(LAnnee);
  const auto Ajouter = [&](Cardinal APeriode) {
    if (APeriode == LAnnee) return;
    const TypeDomaine& L = FPeriodes->GetArticle(APeriode, gaException)->FContenu.DomainePeriode;
    if (EstDomaineCommun(L, ADomaine)) R = R + L;
  };
  if (!ADomaine.EstVide()) {
    if (ACalendrier != 0) {
      const TCardinalDynArray LPeriodes = FLiens->PeriodesDeCalendrier(ACalendrier, 2);
      if (LPeriodes.size() == 1 && LAnneeExiste) return DomaineAnneeComplete;
      for (Cardinal P : LPeriodes) Ajouter(P);
    } else {
      if (FPeriodes->NombreArticles() == 1 && LAnneeExiste) return DomaineAnneeComplete;
      TypeParcoursXi LParcours;
      FPeriodes->InitialiserParcoursIndex(FPeriodes->FIndexDomaineLibelle, LParcours);
      while (FPeriodes->Suivant(LParcours)) Ajouter(LParcours.FNumero);
    }
  }
  if (FAnnee && (FAnnee->GetDomaineAnnee() - R).EstVide()) return DomaineAnneeComplete;
  return R;
}

void TRequetesDomaines::DecalerDomainesAB(Integer ADecalage, Integer ANombreCible, Integer ANombre, TypeDomaine AA,
                                          TypeDomaine AB, TypeDomaine& AResultatA, TypeDomaine& AResultatB) const {
  // In 64 bits: the arguments may be any 32-bit values.
  const Int64 D = ADecalage, LCible = ANombreCible, LNombre = ANombre;
  const TypeDomaine LAnneeA = FAnnee ? FAnnee->GetDomaineFrequence(QZ1) : TypeDomaine{};
  const TypeDomaine LAnneeB = FAnnee ? FAnnee->GetDomaineFrequence(QZ2) : TypeDomaine{};
  AResultatA = DomaineVide;
  AResultatB = DomaineVide;
  // Target weeks ADebut to AFin alternately A (from the source's week ASemaineA) and B (from
  // ASemaineB), starting with A when ACommencerParA.
  const auto Remplir = [&](Int64 ADebut, Int64 AFin, bool ACommencerParA, Integer ASemaineA, Integer ASemaineB) {
    bool LEnA = ACommencerParA;
    for (Int64 T = std::max<Int64>(ADebut, 1); T <= std::min<Int64>(AFin, 52); ++T, LEnA = !LEnA) {
      if (LEnA && AA.Contient(ASemaineA)) AResultatA.Inclure(static_cast<Integer>(T));
      if (!LEnA && AB.Contient(ASemaineB)) AResultatB.Inclure(static_cast<Integer>(T));
    }
  };
  if (D <= 0) {
    // The first target weeks have no source week.
    const Int64 N = 1 - D;
    const Integer LPremiereA = LAnneeA.PremiereSemaine(), LPremiereB = LAnneeB.PremiereSemaine();
    bool LParA;
    if (LPremiereA != 0 && LPremiereA < LPremiereB) LParA = N % 2 == 0;
    else if (LPremiereA == 0 && LPremiereB == 0) LParA = true;
    else LParA = N % 2 != 0;
    Remplir(1, N, LParA, LPremiereA, LPremiereB);
  }
  if (LNombre < LCible) {
    // The target goes on beyond the source's last week.
    const Integer LDerniereA = LAnneeA.DerniereSemaine(), LDerniereB = LAnneeB.DerniereSemaine();
    const bool LParA = (LDerniereA == 0 && LDerniereB == 0) || (LDerniereA < LDerniereB && LDerniereA != 0);
    Remplir(std::max<Int64>(LNombre - (D - 1), 0) + 1, LCible - (D - 1), LParA, LDerniereA, LDerniereB);
  }
  for (Int64 I = 1; I <= std::min<Int64>(LNombre, 52); ++I) {
    const Int64 T = I - D + 1;
    if (T < 1 || T > 52 || T > LCible - D + 1) continue;
    if (AA.Contient(static_cast<Integer>(I))) AResultatA.Inclure(static_cast<Integer>(T));
    if (AB.Contient(static_cast<Integer>(I))) AResultatB.Inclure(static_cast<Integer>(T));
  }
}

template <>
TRequetesDomaines* TBaseXiDor::CreerRequetesReellesVlt<TRequetesDomaines>() {
  return EnregistrerRequetes(std::make_unique<TRequetesDomaines>(
      Table<TXiCalendrier>(), Table<TXiPeriodeCalendrier>(), Table<TXiRelationAlternancePeriodeCalendrierCalendrier>(),
      Table<TXiJourFerie>(), Parametres<TParametresAnnee>(), Parametres<TParametresGrille>(),
      Parametres<TParametresConfiguration>()));
}

}  // namespace qv
