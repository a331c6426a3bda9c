#include "school/stored/teaching/NetTableDor_Cours.h"

#include <type_traits>

#include "core/config/JournalEvenements.h"
#include "core/objets/Version.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/lists/TableDor_LibelleCours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/TableDor_RelationCours.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

namespace {

TypeStatutCours ConvertirAncienStatutCours(TypeOldStatutCours AStatut) {
  switch (AStatut) {
    case CoursAnnule: return EnseignementAnnule;
    case CoursRemplacement: return EnseignementRemplacement;
    case CoursPermanence: return EnseignementPermanence;
    case CoursNormal: break;
  }
  return EnseignementNormal;
}

// The president of a council course, given to the council tables' converter when the base has
// one; a president 0 records nothing.
void EnregistrerPresidentConseilKRT(const TNetXiDor& ATable, Cardinal AIdentPresident, Cardinal AIdentCours) {
  if (AIdentPresident == 0) return;
  const TDictionnaireConvertisseurs* Dictionnaire = ATable.GetConvertisseurs();
  IInterface* Convertisseur = Dictionnaire ? Dictionnaire->Get(CNomPresidentsConseilsKRTAvantDorvan) : nullptr;
  if (auto* Presidents = dynamic_cast<IConvertisseurPresidentsConseils*>(Convertisseur))
    Presidents->AjouterCoursPresident(AIdentPresident, AIdentCours);
}

// The timetabling product's older courses: every field they have, no father, and the president
// of a council course.
template <class TLayout, class TNet>
void ConvertirCoursKRT(TLayout& T, const TNet& N, TypeCours& X, TRef<IErreur>& E, Integer) {
  E.Vider();
  CopierChampsNetEnXi(T, N, X, E);
  X.NumeroCoursPere = 0;
  if (X.StatutCours == ConseilDeClasse) EnregistrerPresidentConseilKRT(T, N.IdentPresident, N.Ident);
}

// This product's older courses: the fields of the same name (below 11 the weeks alone make the
// domains), the status and the subject; from 11 potential weeks equal to the course's, placed and
// simple. The class, group and room label are kept for the converter when the class or the group
// is set.
template <class TLayout, class TNet>
void ConvertirCoursVLT(TLayout& T, const TNet& N, TypeCours& X, TRef<IErreur>& E, Integer) {
  E.Vider();
  CopierChampsNetEnXi(T, N, X, E);
  X.IdentKrT = N.IdentKRT;
  if constexpr (!std::is_same_v<decltype(TNet::DomaineCours), TypeDomaine>) {
    X.DomaineCours = TypeDomaine(N.DomaineCours);
    X.DomaineAppel = TypeDomaine(N.DomaineAppel);
    X.DomaineAppelSaisieProf = TypeDomaine(N.DomaineAppelSaisieProf);
  }
  X.StatutCours = ConvertirAncienStatutCours(EnumerationStockee<TypeOldStatutCours>(N.StatutCours, E));
  X.NumeroMatiere = T.template IdentVersNumero<TXiMatiere>(N.IdentMatiere, true, E, u"IdentMatiere", N.Ident);
  X.NumeroCoursPere = 0;
  if constexpr (std::is_same_v<TNet, TypeNetCoursVLTAvant20_0_0>) {
    X.DomainePotentiel = X.DomaineCours;
    X.Etat = Pose;
    X.Parente = CoursSimple;
  }
  const Cardinal Classe = T.template IdentVersNumero<TXiClasse>(N.IdentClasse, false, E);
  const Cardinal Groupe = T.template IdentVersNumero<TXiGroupe>(N.IdentGroupe, false, E);
  String LibelleSalle;
  ChampNetEnXi(N.LibelleSalle, LibelleSalle);
  if (Classe == 0 && Groupe == 0) return;
  const TDictionnaireConvertisseurs* Dictionnaire = T.GetConvertisseurs();
  if (auto* C = ConvertisseurAvantDorvan<TConvertisseurCoursVLTAvantDorvan>(Dictionnaire, CNomConversionRessourcesCoursVLT))
    C->AjouterRessources(N.Ident, Classe, Groupe, LibelleSalle);
}

template <class TTable>
void InitialiserArticlesInitiauxDe(TBaseXi& ABase) {
  try {
    if (ABase.ChercherTable<TTable>()) ABase.InitialiserArticlesInitiaux(&TTable::Classe(), false);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"InitialiserReferencesCoursVlt " + String(TTable::Classe().NomClasse()));
  }
}

}  // namespace

QV_CONVERSIONS_Cours

void InitialiserReferencesCoursVlt(TBaseXi* ABase) {
  if (!ABase) return;
  InitialiserArticlesInitiauxDe<TXiAlternance>(*ABase);
  InitialiserArticlesInitiauxDe<TXiSite>(*ABase);
  InitialiserArticlesInitiauxDe<TXiSalle>(*ABase);
  InitialiserArticlesInitiauxDe<TXiPonderation>(*ABase);
  InitialiserArticlesInitiauxDe<TXiModalite>(*ABase);
}

namespace {
// The father of course ANumero whose record is ALu, as a course read gets it.
Cardinal PereCoursLu(TBaseXi* ABase, const TypeCours& ALu, Cardinal ANumero) {
  if (ALu.Parente != CoursFils) return ANumero;
  const auto* Relations = ABase->ChercherTable<TXiRelationCours>();
  // A table of relations still empty (the courses are read before it) names no father: it is
  // not searched.
  const Cardinal Pere = Relations && Relations->NombreArticles() != 0 ? Relations->CoursPere(ANumero) : ANumero;
  return Pere == ANumero ? ALu.NumeroCoursPere : Pere;
}
}  // namespace

namespace {
// CompleterCoursLu on course ANumero of table ACours, whose record is ALu.
void CompleterCoursLu(TBaseXi* ABase, TXiCours& ACours, Cardinal ANumero, const TypeCours& ALu) {
  const Cardinal Identifiant = ALu.IdentifiantCours;
  const Cardinal Pere = PereCoursLu(ABase, ALu, ANumero);
  if (Pere != ALu.NumeroCoursPere) {
    TypeCours R = ALu;
    R.NumeroCoursPere = Pere;
    ACours.ModifierArticleSansControle(ANumero, R);
  }
  ACours.MettreAJourCompteurIdentifiantCours(Identifiant);
}
}  // namespace

void CompleterCoursLu(TBaseXi* ABase, Cardinal ANumero) {
  auto* Cours = ABase && ANumero != 0 ? ABase->ChercherTable<TXiCours>() : nullptr;
  const auto* Article = Cours ? Cours->GetArticle(ANumero, gaNil) : nullptr;
  if (!Article) return;
  // Read in place: the record is copied only to be changed.
  CompleterCoursLu(ABase, *Cours, ANumero, Article->FContenu);
}

namespace {
// CompleterCoursLu after a stored table of the courses read course ANumero into ATable, its own
// table, AXi its record (the article's as ATable holds it, or the very record its change put in
// place): straight on ATable when it is of the courses' own class, which the base finds by that
// class.
void CompleterCoursLuDe(TBaseXi* ABase, TXiClientServeur_* ATable, Cardinal ANumero, const void* AXi) {
  // The courses' class, asked for once: every course read compares its table's with it.
  static const TClasse* const LClasseCours = &TXiCours::Classe();
  if (ABase && ATable && AXi && ANumero != 0 && &ATable->ClasseObjet() == LClasseCours)
    CompleterCoursLu(ABase, *static_cast<TXiCours*>(ATable), ANumero, *static_cast<const TypeCours*>(AXi));
  else
    CompleterCoursLu(ABase, ANumero);
}
}  // namespace

void MettreAJourCoursPere(TBaseXi* ABase, Cardinal ANumero) {
  auto* Cours = ABase ? ABase->ChercherTable<TXiCours>() : nullptr;
  const auto* Article = Cours ? Cours->GetArticle(ANumero, gaNil) : nullptr;
  if (!Article) return;
  // Read in place: the record is copied only to be changed.
  Cours->MettreAJourCompteurIdentifiantCours(Article->FContenu.IdentifiantCours);
  if (Article->FContenu.NumeroCoursPere != 0) return;
  TypeCours R = Article->FContenu;
  const auto* Relations = ABase->ChercherTable<TXiRelationCours>();
  R.NumeroCoursPere = Relations ? Relations->CoursPere(ANumero) : ANumero;
  Cours->ModifierArticleSansControle(ANumero, R);
}

void TNetCours::ConvertirNetEnXi(const TypeNetCours& N, TypeCours& X, TRef<IErreur>& E, Integer) {
  E.Vider();
  CopierChampsNetEnXi(*this, N, X, E);
  X.IdentKrT = N.IdentKRT;
  X.NumeroCoursPere = 0;
  // Read into the table: the father it gets once read, given now, so that the article is not
  // changed again right after (CompleterCoursLu then finds it in place).
  if (const Cardinal Numero = NumeroArticleLu(); Numero != 0 && GetBaseXi()) X.NumeroCoursPere = PereCoursLu(GetBaseXi(), X, Numero);
}

void TNetCours::ConvertirXiEnNet(const TypeCours& X, TypeNetCours& N, TRef<IErreur>& E, Cardinal, Integer) {
  E.Vider();
  CopierChampsXiEnNet(*this, X, N, E);
  N.IdentKRT = X.IdentKrT;
}

void TNetCours::ArticleModifie(Integer AGenre, Cardinal ANumero) {
  if (AGenre != 2) MettreAJourCoursPere(GetBaseXi(), ANumero);
  TNetXiDorType::ArticleModifie(AGenre, ANumero);
}

// The record the reader hands over is the article's as the table holds it: its table's own
// course is completed from it, without looking the article up again.
#define QV_APRES_LECTURE_COURS(TLayout, TBase)                                                            \
  void TLayout::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur, const void* AXi) { \
    TBase::ApresLectureArticle(ANet, ANumero, AErreur, AXi);                                                 \
    CompleterCoursLuDe(GetBaseXi(), GetTable(), ANumero, AXi);                                               \
  }
QV_APRES_LECTURE_COURS(TNetCours, TNetXiDorType)
QV_APRES_LECTURE_COURS(TNetCoursKRTAvant1600, TNetXiDorLecture)
QV_APRES_LECTURE_COURS(TNetCoursKRTAvantDorvan, TNetXiDorLecture)
QV_APRES_LECTURE_COURS(TNetCoursVLTAvant20_0_0, TNetXiDorLecture)
QV_APRES_LECTURE_COURS(TNetCoursVLTAvant11_0_0, TNetXiDorLecture)
#undef QV_APRES_LECTURE_COURS

void TConvertisseurCoursVLTAvantDorvan::AjouterRessources(Cardinal AIdentCours, Cardinal AClasse, Cardinal AGroupe,
                                                          const String& ALibelleSalle) {
  FRessources[AIdentCours] = {AClasse, AGroupe, ALibelleSalle};
}

void TConvertisseurCoursVLTAvantDorvan::TraiterPostLecture() {
  const auto* Cours = FBase ? FBase->ChercherTable<TXiCours>() : nullptr;
  if (!Cours) return;
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  // Each link on its own: a refused one is journalled and the others are still made.
  auto Essayer = [&](const char16_t* ALieu, auto&& ACreer) {
    try {
      if (!Services) throw std::runtime_error("IServicesConversionNet");
      ACreer(*Services);
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(ALieu);
    }
  };
  for (const auto& Entree : FRessources) {
    const auto& R = Entree.second;  // a plain reference: the lambdas below capture it
    const Cardinal N = Cours->NumeroDeIdent(Entree.first);
    if (N == 0) continue;
    if (R.NoClasse != 0)
      Essayer(u"ConversionRessourcesCoursVLT classe",
              [&](IServicesConversionNet& S) { S.CreerRelationCoursRessource(FBase, N, R.NoClasse, qv::Classe); });
    if (R.NoGroupe != 0)
      Essayer(u"ConversionRessourcesCoursVLT groupe",
              [&](IServicesConversionNet& S) { S.CreerRelationCoursRessource(FBase, N, R.NoGroupe, Groupe); });
    if (!R.LibelleSalle.empty())
      Essayer(u"ConversionRessourcesCoursVLT salle",
              [&](IServicesConversionNet& S) { S.CreerRelationCoursPourLibelleSalle(FBase, N, R.LibelleSalle); });
  }
}

TNetXi* TInstanciateurCours::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  TDictionnaireConvertisseurs* C = Table ? Table->GetConvertisseurs() : nullptr;
  if (C && ANetBase->GetProduitOrigine() == PQV_VELTRAC && VersionInferieure(ANetBase->GetVersion(), CreerVersion({20})) &&
      !C->Get(CNomConversionRessourcesCoursVLT))
    C->AjouterTranslateur(CNomConversionRessourcesCoursVLT,
                          TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(
                              Construire<TConvertisseurCoursVLTAvantDorvan>(ANetBase->GetBaseXi()))));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(COURS, &TInstanciateurCours::Instancier)

}  // namespace qv
