/*
 * Turns stored class records into the classes table's records, and those of the current layout
 * back again. The older conversions start from the table's defaults, copy the stored fields over
 * them, resolve idents into numbers, then make the side records a class needs. Work that has to
 * wait for other tables, such as the council dates, is queued in converters looked up by name in
 * the base's dictionary and done once the base is read. Instancier therefore has to register these
 * converters before records are converted: a conversion that finds none skips that work without an
 * error.
 */
#include "school/stored/teaching/NetTableDor_Classe.h"

#include <type_traits>

#include "core/config/JournalEvenements.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/people/OperationsTablesDirectes.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/lists/TableDor_Filiere.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/parameters/Type_JoursSemaine.h"

namespace qv {

// The name of the step that makes the empty class once a base of the timetabling product below 16
// is read.
constexpr const char16_t* CNomConvertisseurClasseVideKRTAvant16 = u"ClasseVideKRTAvant16";

QV_RESOURCESTRING(SClasseHistoriqueNonCreee, u"Classe historique non créée : %s")
QV_RESOURCESTRING(SClasseGardee, u"Table %s, article d'ident %s gardé parmi les classes")
QV_RESOURCESTRING(SContraintesClasseNonCreees, u"Contraintes de la classe non créées : %s")

void PreparerLectureClassesVLT(TBaseXi* ABase) {
  if (ABase) ABase->InitialiserArticlesInitiaux(&TXiEtablissementBase::Classe(), false);
}

void PreparerLectureClassesKRT(TBaseXi* ABase) {
  if (ABase) ABase->InitialiserArticlesInitiaux(&TXiMaquetteReleve::Classe(), false);
}

namespace {

// A new constraints record of the table's defaults, changed by AModifier, created through the
// table's checked creation; 0 (the failure reported in AErreur) when it fails.
template <class F>
Cardinal CreerContraintes(TNetXiDor& T, const String& ANomClasse, TRef<IErreur>& AErreur, F&& AModifier) {
  // A missing constraints table also gives 0, but unlike a failed creation it adds nothing to
  // AErreur.
  auto* Contraintes = T.TableDeBase<TXiContraintesClasse>();
  if (!Contraintes) return 0;
  try {
    TypeContraintesClasse C;
    Contraintes->InitialiserContenu(C);
    // The changes come after the defaults, so a field AModifier leaves alone keeps its default.
    AModifier(C);
    return Contraintes->Creer(C);
  } catch (const Exception& E) {
    // The exception stops here: the class itself is still read, with 0 as its constraints number.
    T.AjouterErreurDeserialisation(AErreur, Texte(SContraintesClasseNonCreees, {ANomClasse}) + u" - " + E.Message());
    return 0;
  }
}

// The record the classes' table gives a new article.
void NouvelleClasse(const TNetXiDor& T, TypeClasse& AXi) {
  if (auto* Classes = T.TableDeBase<TXiClasse>()) Classes->InitialiserContenu(AXi);
}

// A principal teacher that is the teachers' built-in empty teacher is no principal teacher.
Cardinal SansProfesseurVide(const TNetXiDor& T, Cardinal ANumero) {
  // Without the teachers' table the number is returned unchanged.
  auto* Professeurs = T.TableDeBase<TXiProfesseur>();
  return Professeurs && ANumero != 0 && ANumero == Professeurs->NumeroProfesseurVide() ? 0 : ANumero;
}

// This product's four older layouts.
template <class TNet>
void ConvertirClasseVLT(TNetXiDor& T, const TNet& N, TypeClasse& X, TRef<IErreur>& E, Integer AOperation) {
  constexpr bool Dorvan = std::is_same_v<TNet, TypeNetClasseVLTAvantDorvan>;
  constexpr bool Dastrel = std::is_same_v<TNet, TypeNetClasseDastrelVLTAvant11_0_0>;
  // Operation 2 leaves X and E untouched and creates no side record.
  if (AOperation == 2) return;
  // The defaults go in first; the copy and the assignments below then overwrite them, so this call
  // cannot move down.
  NouvelleClasse(T, X);
  X.GenreNotation = EnumerationStockee<TypeGenreNotation>(N.GenreNotation, E);
  CopierChampsNetEnXi(T, N, X, E);
  X.Visible = true;
  // Only this layout brings its own two flags. On operation 0 its EstExtrait is still replaced by
  // true further down.
  if constexpr (Dastrel) {
    X.EstExtrait = N.EstExtrait;
    X.Visible = N.Visible;
  }
  X.NumeroNiveau = T.IdentVersNumero<TXiNiveau>(N.IdentNiveau, AOperation != 0, E);
  // The level given by GetNiveauSansLibelle counts as no level. The 0 set here is also what the
  // history class creation receives below, and what is kept with the old ident.
  if (auto* Niveaux = T.TableDeBase<TXiNiveau>(); Niveaux && X.NumeroNiveau != 0 &&
                                                  X.NumeroNiveau == Niveaux->GetNiveauSansLibelle())
    X.NumeroNiveau = 0;
  X.NumeroMaquetteReleve = T.IdentVersNumero<TXiMaquetteReleve>(N.IdentMaquetteReleve, AOperation != 0, E);
  if constexpr (!Dorvan) {
    X.PublierBrevet = true;
    X.PublierCompetence = true;
    X.DatePublierCompetence = 0;
  }
  if (AOperation == 0) {
    X.EstExtrait = true;
    X.EstExtraitPostBac = false;
  }

  // A class that had left becomes a history class and is not read into the classes. The old
  // ident is kept against the class's own, or the history class's, with the class's level. One
  // the history classes refuse (they need a level) stays among the classes, reported in the
  // record's error and in the journal, which is all an opening keeps of it.
  bool Historique = false;
  // The field is named only inside the discarded branch, so TypeNetClasseVLTAvantDorvan need not
  // have it; for that layout the flag stays false.
  if constexpr (!Dorvan) Historique = N.Historique;
  Cardinal IdentGarde = N.Ident;
  if (Historique) {
    Cardinal NumeroHistorique = 0;
    String Cause;
    try {
      // Without the services the number stays 0 and Cause stays empty, so the class takes the same
      // way as after an exception, only with a shorter message.
      if (const TRef<IServicesConversionNet> Services = GetServicesConversionNet())
        NumeroHistorique = Services->CreerClasseHistorique(T.GetBaseXi(), X.Nom, X.NumeroNiveau);
    } catch (const Exception& Ex) {
      Cause = Ex.Message();
    }
    auto* Historiques = T.TableDeBase<TXiClasseHistorique>();
    if (NumeroHistorique != 0 && Historiques) {
      // From here the old ident leads to the history class's ident instead of the class's own.
      IdentGarde = Historiques->IdentDeNumero(NumeroHistorique);
    } else {
      // Clearing the flag makes the rest of the method treat the record as an ordinary class: it
      // gets its constraints and council dates and is not abandoned.
      Historique = false;
      const String Message = Texte(SClasseHistoriqueNonCreee, {X.Nom});
      T.AjouterErreurDeserialisation(E, Cause.empty() ? Message : Message + u" - " + Cause);
      const String Detail = Texte(SClasseGardee, {T.GetNom(), IntToStr(Integer(N.Ident))});
      AjouterEvenementSiPublie(u"Base", u"Anomalie", Message, Cause.empty() ? Detail : Detail + u" : " + Cause, 1);
    }
  }
  // Only a record that stays among the classes gets these; a history class would leave a
  // constraints record that no class names.
  if (!Historique) {
    X.NumeroContraintes = CreerContraintes(T, X.Nom, E, [](TypeContraintesClasse&) {});
    // The dates are queued under the stored ident, which TraiterPostLecture turns into a number
    // once the classes are read.
    if (auto* Dates = ConvertisseurAvantDorvan<TConvertisseurClasseVLTDateConseils>(
            T.GetConvertisseurs(), CNomConvertisseurClasseDateConseils))
      Dates->Ajouter(N.Ident, X.GenreNotation, {N.DatesConseil[0], N.DatesConseil[1], N.DatesConseil[2]});
  }
  // The rest serves the layouts below 12 only. It is not in an else branch, so it is still
  // compiled for every layout and must stay valid for each.
  if constexpr (Dorvan) return;
  // This replaces any error gathered so far with the one that abandons the record, so it has to
  // follow the last use of E.
  if (Historique) E = TRef<IErreur>(qv::Creer<TErreurAbandonLectureArticle>().get());
  if (auto* Separation = ConvertisseurAvantDorvan<TConvertisseurClasseHistorique>(T.GetConvertisseurs(),
                                                                                 CNomConvertisseurClasseHistorique)) {
    // For example, old ident 57 turned into history class 12 is recorded as (57, 12, true); an
    // ordinary or refused class is recorded as (57, 57, false).
    Separation->ModifierTranslationHistorique(N.Ident, IdentGarde, Historique);
    TypeInfosResurrectionClasse Infos;
    Infos.NumeroNiveau = X.NumeroNiveau;
    Separation->AjouterInfosResurrection(N.Ident, Infos);
  }
}

// The timetabling product's two layouts.
template <class TNet>
void ConvertirClasseKRT(TNetXiDor& T, const TNet& N, TypeClasse& X, TRef<IErreur>& E, Integer) {
  constexpr bool Avant16 = std::is_same_v<TNet, TypeNetClasseKRTAvant1600>;
  NouvelleClasse(T, X);
  CopierChampsNetEnXi(T, N, X, E);
  // The ident is resolved first because the empty teacher is recognised by its number, not by its
  // stored ident.
  X.NumeroProfPrincipal = SansProfesseurVide(T, T.IdentVersNumero<TXiProfesseur>(N.IdentProfPrincipal, true, E));
  X.NumeroProfPrincipal2 = SansProfesseurVide(T, T.IdentVersNumero<TXiProfesseur>(N.IdentProfPrincipal2, true, E));
  Cardinal Etablissement = N.IdentEtablissement;
  if constexpr (Avant16) {
    // The stored ident goes through the translator before it is looked up, so that the lookup sees
    // the translated establishment. Without a dictionary the stored ident is used as it is.
    if (const TDictionnaireConvertisseurs* C = T.GetConvertisseurs())
      Etablissement = C->Translater(u"SuppressionEtablissementKRTAvantDorvan", Etablissement);
  }
  X.NumeroEtablissementBase = T.IdentVersNumero<TXiEtablissementBase>(Etablissement, true, E);
  if constexpr (Avant16) {
    // The same stored record feeds both the class and its constraints. The days are held as a
    // number, so they are converted after the field copy and this assignment prevails.
    X.NumeroContraintes = CreerContraintes(T, X.Nom, E, [&](TypeContraintesClasse& C) {
      CopierChampsNetEnXi(T, N, C, E);
      C.JoursConcernesDemiPension = TMethodesJoursSemaine::CardinalEnEnsemble(N.JoursConcernesDemiPension);
    });
  }
}

}  // namespace

QV_CONVERSIONS_Classe

// ---------------------------------------------------------------------------------------------
// Layout classes

void TNetClasse::ConvertirNetEnXi(const TypeNetClasse& N, TypeClasse& X, TRef<IErreur>& E, Integer AOperation) {
  // Unlike the older layouts, this one is not started from the table's defaults here and makes no
  // side record.
  if (AOperation == 2) return;
  const bool Modification = AOperation != 0;
  CopierChampsNetEnXi(*this, N, X, E);
  X.NumeroNiveau = IdentVersNumero<TXiNiveau>(N.IdentNiveau, Modification, E, u"IdentNiveau", N.Ident);
  X.NumeroMaquetteReleve =
      IdentVersNumero<TXiMaquetteReleve>(N.IdentMaquetteReleve, Modification, E, u"IdentMaquetteReleve", N.Ident);
  X.Visible = true;
  if (AOperation == 0) X.EstExtraitPostBac = false;
}

void TNetClasse::ConvertirXiEnNet(const TypeClasse& X, TypeNetClasse& N, TRef<IErreur>& E, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, E);
  // The empty class alone may be saved without a level or a report template.
  const bool Obligatoire = X.OrigineCreation != OCCL_Vide;
  N.IdentNiveau = NumeroVersIdent<TXiNiveau>(X.NumeroNiveau, Obligatoire, E);
  N.IdentMaquetteReleve = NumeroVersIdent<TXiMaquetteReleve>(X.NumeroMaquetteReleve, Obligatoire, E);
}

// ---------------------------------------------------------------------------------------------
// Converter, manager and instantiator

void TConvertisseurClasseVLTDateConseils::Ajouter(Cardinal AIdentClasse, TypeGenreNotation AGenre,
                                                  const std::array<TDateTime, 3>& ADates) {
  // Nothing checks for duplicates: if a class is added twice, both sets are kept and the later
  // dates win, since the entries are applied in order.
  const auto Entree = [&](Integer ARang, TDateTime ADate) { FEntrees.push_back({AIdentClasse, ARang, ADate}); };
  switch (AGenre) {
    case Trimestrielle:
      Entree(0, ADates[1]);
      Entree(1, ADates[2]);
      Entree(2, ADates[0]);
      break;
    case Semestrielle:
      Entree(3, ADates[1]);
      Entree(4, ADates[2]);
      break;
    case Annuelle: Entree(5, ADates[0]); break;
    default: break;
  }
}

// The idents are resolved only now, when the classes, periods and relations can all be searched.
// If one of the three tables is missing, every entry is dropped without a message.
void TConvertisseurClasseVLTDateConseils::TraiterPostLecture() {
  TXiClasse* Classes = FBase ? FBase->ChercherTable<TXiClasse>() : nullptr;
  TXiPeriodeNotation* Periodes = FBase ? FBase->ChercherTable<TXiPeriodeNotation>() : nullptr;
  TXiRelationPeriodeNotationClasse* Relations = FBase ? FBase->ChercherTable<TXiRelationPeriodeNotationClasse>() : nullptr;
  if (!Classes || !Periodes || !Relations) return;
  for (const TypeDateConseilClasse& D : FEntrees) {
    // The rank is cast to an enumeration below, so values outside the predefined periods are
    // skipped first.
    if (D.RangPeriode < 0 || D.RangPeriode >= static_cast<Integer>(pnUtilisateur)) continue;
    const Cardinal Classe = D.IdentClasse == 0 ? 0 : Classes->NumeroDeIdent(D.IdentClasse);
    const Cardinal Periode = Periodes->GetNumeroPeriodePredefinie(static_cast<TypeGenrePeriodeNotation>(D.RangPeriode));
    const Cardinal Relation = Classe != 0 && Periode != 0 ? Relations->GetNumeroRelation(Classe, Periode) : 0;
    if (Relation == 0) continue;
    // The whole relation is read and written back with one field changed, which keeps its other
    // values. A date of 0 is written like any other and replaces what was there.
    TypeRelationPeriodeNotationClasse R = Relations->Lire(Relation);
    R.DateConseilSaisie = D.Date;
    Relations->ModifierArticleSansControle(Relation, R);
  }
}

void TGestionnaireArticlesInitiauxClasse::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiClasse* Table = BaseXiDor().Table<TXiClasse>();
  if (!Table) return;
  // The origin is tried before the name, so a class already marked as the built-in one is used
  // directly and nothing is changed.
  Cardinal Numero = Table->NumeroDeChamp(Table->FIndexVide, &TypeClasse::OrigineCreation, OCCL_Vide);
  try {
    if (Numero == 0) {
      Numero = Table->ChercherParNomExact(String());
      // A class requires the base's main establishment and standard report template, which a
      // new class takes by default: without them no class can be made yet.
      TypeClasse Defauts;
      // The defaults serve only as a probe: a zero establishment or template in them shows that
      // creation would be refused. Numero then stays 0.
      Table->InitialiserContenu(Defauts);
      const bool Creable = Defauts.NumeroEtablissementBase != 0 && Defauts.NumeroMaquetteReleve != 0;
      if (Numero == 0 && !ALectureSeule && Creable) {
        const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
        Numero = Services ? Services->CreerClasse(&BaseXiDor(), String(), true)
                          : CreerClasseTable(&BaseXiDor(), String(), true);
      }
      // A class the services made is the users'; the class of the empty name becomes the
      // built-in one.
      if (Numero != 0 && !ALectureSeule && Table->Lire(Numero).OrigineCreation != OCCL_Vide) {
        // On a read-only base this step is skipped, yet a class found by its empty name still
        // becomes the table's empty class below.
        TypeClasse K = Table->Lire(Numero);
        K.OrigineCreation = OCCL_Vide;
        Table->Modifier(Numero, K);
      }
    }
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TGestionnaireArticlesInitiauxClasse.InitialiserArticlesSysteme");
  }
  // This stands outside the try, so it runs after a failure too, with the number known by then: if
  // the change of origin fails, the class found by name is still used.
  Table->SetNumeroClasseVide(Numero);
}

// Declares the table first, since the dictionary of converters is reached through it; without a
// table no converter is registered.
TNetXi* TInstanciateurClasse::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  TDictionnaireConvertisseurs* C = Table ? Table->GetConvertisseurs() : nullptr;
  if (C && ANetBase->GetProduitOrigine() == PQV_VELTRAC) {
    const TypeVersion Version = ANetBase->GetVersion();
    // Each name is looked up before it is added, so a converter already in the dictionary keeps
    // its entries. Version 11 gets both converters, version 15 only the council dates, version 20
    // neither.
    if (VersionInferieure(Version, CreerVersion({12})) && !C->Get(CNomConvertisseurClasseHistorique))
      C->AjouterTranslateur(CNomConvertisseurClasseHistorique,
                            TRef<IInterface>(qv::Creer<TConvertisseurClasseHistorique>().get()));
    if (VersionInferieure(Version, CreerVersion({20})) && !C->Get(CNomConvertisseurClasseDateConseils))
      C->AjouterTranslateur(CNomConvertisseurClasseDateConseils,
                            TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(
                                Construire<TConvertisseurClasseVLTDateConseils>(ANetBase->GetBaseXi()))));
  }
  // In a base of the timetabling product below 16 the classes are read before the base's main
  // establishment exists (a class requires it), so the built-in empty class, and the built-in
  // articles of the tables read after the classes that name it, are made once the base is read.
  if (C && ANetBase->GetProduitOrigine() == PQV_KRT && VersionInferieure(ANetBase->GetVersion(), CreerVersion({16})) &&
      !C->Get(CNomConvertisseurClasseVideKRTAvant16))
    C->AjouterTranslateur(CNomConvertisseurClasseVideKRTAvant16,
                          TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(
                              Construire<TConvertisseurArticlesInitiauxApresLecture>(
                                  ANetBase, std::vector<String>{u"TXiClasse", u"TXiPartieDeClasse",
                                                                u"TXiRelationAssouplissementMatiereRessource",
                                                                u"TXiRelationPeriodeNotationClasse"}))));
  // The manager depends on the base alone, so it is declared even when Declarer gave no table.
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiClasse::Classe(), TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxClasse>(Base).get()));
  return Table;
}

// Makes Instancier above, not the inherited one, the entry point for CLASSE; otherwise the
// converters and the manager would not be registered.
QV_INSTANCIATEUR_NET_DOR(CLASSE, &TInstanciateurClasse::Instancier)

}  // namespace qv
