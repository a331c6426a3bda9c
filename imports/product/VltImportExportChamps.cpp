/*
 * Supplies the import's special field kinds and the find-or-create calls that turn imported texts
 * into record numbers. The fields split or translate a cell, while the lookups search a table of
 * the current base first and go through a service when the record is missing. In the lookups 0
 * means no record, and ACree tells whether this call made it, so that the caller can count
 * creations. The small templates in the second unnamed namespace carry the common sequence;
 * companies, coefficients and placement sessions have their own because their keys or follow-up
 * steps differ. Creations are not undone when a later step fails.
 */
#include "imports/product/VltImportExportChamps.h"

#include "core/base/ResourceString.h"
#include "imports/product/RecherchesImport.h"
#include "imports/product/UtilitaireDor_Import.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/life/ServiceMaitreDeStage.interface.h"
#include "school/services/life/ServiceDomaineProfessionnel.interface.h"
#include "school/services/life/ServiceFonctionEntreprise.interface.h"
#include "school/services/life/ServiceMetier.interface.h"
#include "school/services/life/ServiceSessionDeStage.interface.h"
#include "school/services/life/ServiceSujetDeStage.interface.h"
#include "school/services/life/ServiceTypeDeStage.interface.h"
#include "school/services/lists/ServiceCompagnieAssurance.interface.h"
#include "school/services/people/ServiceSiegeSocial.interface.h"
#include "school/tables/life/TableDor_DomaineProfessionnel.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_Metier.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/people/TableDor_SiegeSocial.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/services/teaching/VltMatiere.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/core/ServiceCoordonnees.interface.h"
#include "school/services/people/ServiceEntreprise.interface.h"
#include "school/tables/people/Requetes_Entreprise.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/teaching/Requetes_Matiere.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "tables/TableDor.h"

namespace qv {

// ---- Field kinds -----------------------------------------------------------------------------

namespace {
QV_RESOURCESTRING(SDisciplineCode, u"Code")
QV_RESOURCESTRING(SDisciplineLibelle, u"Libellé")
QV_RESOURCESTRING(SAttestationNonRenseignee, u"Non renseigné")
QV_RESOURCESTRING(SAttestationDelivree, u"Délivrée")
QV_RESOURCESTRING(SAttestationNonDelivree, u"Non délivrée")
QV_RESOURCESTRING(SFamilleARenommer, u"A renommer")
}  // namespace

TChampImportDisciplineVLT::TChampImportDisciplineVLT(String ANom, Boolean AObligatoire)
    : TChampImportMulti(std::move(ANom), AObligatoire) {
  // The order of the sub-fields is a contract: SetFrom reads the code at index 0 and the label at
  // index 1.
  InitSousChamps(u' ', {Texte(SDisciplineCode), Texte(SDisciplineLibelle)}, {8, 15});
}

void TChampImportDisciplineVLT::SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) {
  // The inherited parsing has to run first, since the two members are copies of the sub-fields it
  // fills. Copied earlier, they would still hold the previous value.
  TChampImportMulti::SetFrom(AVal, AFormat, AAutoCorrection);
  FNomDiscipline = GetValeurSousChamp(0);
  FLib = GetValeurSousChamp(1);
}

void TChampImportDisciplineVLT::InitialiserValeur() {
  TChampImportMulti::InitialiserValeur();
  // The copies are cleared together with the inherited value; otherwise a row without a discipline
  // would keep the one of the row before.
  FNomDiscipline.clear();
  FLib.clear();
}

TChampImportEtatAttestationVLT::TChampImportEtatAttestationVLT(String ANom, Boolean AObligatoire)
    : TChampImportEnumere(std::move(ANom), AObligatoire) {
  // Each label carries its state in an attached object, so EtatAttestation reads the state from
  // the object and does not depend on the language of the label.
  const auto Valeur = [](const TResourceString& ALibelle, TypeEtatAttestation AEtat) {
    return TValeurEnumeree{Texte(ALibelle), std::make_shared<TObjetEtatAttestation>(AEtat)};
  };
  FListeValeurs = {Valeur(SAttestationNonRenseignee, ATT_NonRempli), Valeur(SAttestationDelivree, ATT_Delivree),
                   Valeur(SAttestationNonDelivree, ATT_NonDelivree)};
  // An empty cell is accepted only when the field is optional. The default is the text of the
  // first list entry, so it matches a value that the list knows.
  FAccepterChaineVide = !AObligatoire;
  FValDefaut = Texte(SAttestationNonRenseignee);
}

TypeEtatAttestation TChampImportEtatAttestationVLT::EtatAttestation() const {
  // The cast gives null both when no object is attached and when it is of another type; either
  // case reads as not filled in.
  const auto* Objet = dynamic_cast<const TObjetEtatAttestation*>(ValeurObjet());
  return Objet ? Objet->FEtat : ATT_NonRempli;
}

TChampImportFamillesVLT::TChampImportFamillesVLT(String ANom, Boolean AObligatoire, TypeGenreFamille AGenre)
    : TChampImportFamille(std::move(ANom), AObligatoire), FGenre(AGenre) {}

// Links the resource ARessource to a sub-family, creating on the way what is missing. The relation
// needs both numbers, hence the order family, sub-family, relation, with a stop at the first 0.
// The two counters record families and sub-families; a new relation is not counted.
void TChampImportFamillesVLT::AssocierFamille(StringView AValeur, Cardinal ARessource) {
  String Famille, SousFamille;
  DecomposerFamille(AValeur, Famille, SousFamille);
  // A family alone links nothing and creates nothing, because the link is made through the
  // sub-family.
  if (SousFamille.empty()) return;
  // A sub-family without its family is kept under a placeholder family. That name is looked up
  // like any other, so the orphans of the same genre can share one family.
  if (Famille.empty()) Famille = Texte(SFamilleARenommer);
  Boolean Cree = false;
  const Cardinal NumeroFamille = ChercherOuCreerFamilleImport(Famille, FGenre, Cree);
  if (Cree) ++FNbCreationFamille;
  if (NumeroFamille == 0) return;
  const Cardinal NumeroSousFamille = ChercherOuCreerSousFamilleImport(SousFamille, NumeroFamille, Cree);
  if (Cree) ++FNbCreationSousFamille;
  if (NumeroSousFamille == 0) return;
  ChercherOuCreerRelationFamilleImport(NumeroFamille, NumeroSousFamille, ARessource, FGenre, Cree);
}

// ---- Lookups ---------------------------------------------------------------------------------

namespace {

// The colour given to subjects that the import creates: three equal components of 192, so a light
// grey.
constexpr Integer cCouleurMatiereImport = 0xC0C0C0;

Cardinal ChercherMatiere(const TXiMatiere& T, const String& ALibelle, const String& ACode) {
  if (const Cardinal N = T.ChercherParLibelleCode(ALibelle, ACode)) return N;
  // A code that was given but matched nothing ends the search: falling back on the label would
  // merge two subjects that differ by their code. The label alone decides only when the row has no
  // code.
  if (!ACode.empty()) return 0;
  const auto* Requetes = RequetesCourantes<TRequetesMatiere>();
  return Requetes ? Requetes->SeuleMatiereDeLibelle(ALibelle) : 0;
}

// The coefficient's key: the subject, no simulation, set 0, the class (its first four fields).
Cardinal ChercherCoefficient(const TXiCoefficientGeneral& T, Cardinal ANumeroMatiere, Cardinal ANumeroClasse) {
  TypeCoefficientGeneral Cle{};
  Cle.NumeroMatiere = ANumeroMatiere;
  Cle.NumeroSimulation = 0;
  Cle.NumeroJeuCoefficient = 0;
  Cle.NumeroClasse = ANumeroClasse;
  return T.NumeroDeCle(T.FIndexCle, Cle, 4);
}

// Turns the difference test into an equality: "Ecole" and "ÉCOLE" count as the same text.
bool MemeTexte(const String& A, const String& B) { return !ChainesDifferentesSansCasseNiAccents(A, B); }

// No line, postcode or town.
bool AdresseVide(const TypeCoordonnees& A) {
  return A.Adresse1.empty() && A.Adresse2.empty() && A.CodePostal.empty() && A.NumeroVille == 0;
}

bool MemeAdresse(const TypeCoordonnees& A, const TypeCoordonnees& B) {
  return MemeTexte(A.CodePostal, B.CodePostal) && MemeTexte(A.Adresse1, B.Adresse1) && MemeTexte(A.Adresse2, B.Adresse2) &&
         A.NumeroVille == B.NumeroVille;
}

// The company's stored address; the empty one when it has none.
TypeCoordonnees AdresseEntreprise(Cardinal ANumeroEntreprise) {
  TypeCoordonnees C{};
  TXiCoordonnees* T = TableCourante<TXiCoordonnees>();
  if (!T) return C;
  T->InitialiserContenu(C);
  TypeEntreprise E{};
  // The company is read first because its record holds the number of its address. If either record
  // is missing, C keeps the initial content set just above.
  if (TXiEntreprise* TE = TableCourante<TXiEntreprise>(); TE && TE->LireSiExiste(ANumeroEntreprise, E))
    T->LireSiExiste(E.NumeroCoordonnees, C);
  return C;
}

Cardinal CreerEntreprise(const String& ARaisonSociale) {
  Cardinal N = 0;
  // The condition runs the call before N is read, so N already holds the number written by the
  // service. A refused call gives 0 whatever N contains.
  return AppelServiceVlt<IServiceEntreprise>([&](IServiceEntreprise& S) { S.Creer(ARaisonSociale, N); }) ? N : 0;
}

// The record of table T whose field equals AValeur on that index's first field; 0 without
// table or for an empty text.
template <class T, class M, class C>
Cardinal NumeroDeTexte(M AIndex, C AChamp, const String& AValeur) {
  // AIndex is a pointer to the table's index member and AChamp one to the record's text member.
  // Both must designate the same field, since the search sets the one and walks the other.
  const T* Table = TableCourante<T>();
  return Table && !AValeur.empty() ? Table->NumeroDeChamp(Table->*AIndex, AChamp, AValeur) : 0;
}

// A guarded creation with an out number: True when the service accepted, the number 0 otherwise.
template <class I, class F>
Boolean CreerAvecNumero(Cardinal& ANumeroCree, F&& AAppel) {
  // Cleared before the call and again after a refusal, since a service may have written the number
  // before failing. The caller can therefore rely on 0 after False.
  ANumeroCree = 0;
  if (AppelServiceVlt<I>([&](I& S) { AAppel(S, ANumeroCree); })) return true;
  ANumeroCree = 0;
  return false;
}

// Looked up by AChercher; else AGardee (a guarded call making the record current) and looked
// up again. An empty text gives 0.
template <class FChercher, class FCreer>
Cardinal ChercherSinonCreerGarde(const String& ATexte, FChercher&& AChercher, FCreer&& ACreer, Boolean& ACree) {
  ACree = false;
  if (ATexte.empty()) return 0;
  if (const Cardinal N = AChercher()) return N;
  if (!ACreer()) return 0;
  // ACreer says only whether it succeeded, so the number has to come from a second search. A
  // record that was made but is not found again gives 0, and ACree stays false.
  const Cardinal N = AChercher();
  ACree = N != 0;
  return N;
}

// Looked up by AChercher; else ACreer (a guarded call with an out number). An empty text gives 0.
template <class FChercher, class FCreer>
Cardinal ChercherSinonCreerNumero(const String& ATexte, FChercher&& AChercher, FCreer&& ACreer, Boolean& ACree) {
  ACree = false;
  if (ATexte.empty()) return 0;
  if (const Cardinal N = AChercher()) return N;
  Cardinal N = 0;
  // No second search here, as the creation hands back the number itself. The ACreer passed by the
  // callers below goes through CreerAvecNumero, which leaves N at 0 on refusal, so N can be
  // returned as it is.
  ACree = ACreer(N) && N != 0;
  return N;
}

}  // namespace

// The subject is created with the label and code exactly as imported. When the creation fails the
// result is 0 and ACree false, the same answer as without a table; the caller cannot tell the two
// apart.
Cardinal ChercherOuCreerMatiereImport(const String& ALibelle, const String& ACode, Boolean& ACree) {
  ACree = false;
  const TXiMatiere* T = TableCourante<TXiMatiere>();
  if (!T) return 0;
  if (const Cardinal N = ChercherMatiere(*T, ALibelle, ACode)) return N;
  const Cardinal N = CreerMatiere(ALibelle, ACode, 0, cCouleurMatiereImport, false, true);
  ACree = N != 0;
  return N;
}

Cardinal ChercherOuCreerCoefficientGeneralImport(Cardinal ANumeroMatiere, Cardinal ANumeroClasse, Word ACoefficient,
                                                 Boolean& ACree) {
  ACree = false;
  const TXiCoefficientGeneral* T = TableCourante<TXiCoefficientGeneral>();
  if (!T) return 0;
  // A coefficient already stored is returned as it is, even when ACoefficient differs: this call
  // fills gaps and does not update.
  if (const Cardinal N = ChercherCoefficient(*T, ANumeroMatiere, ANumeroClasse)) return N;
  // Without a coefficient in the row the call is a pure search, so no record is made up for a
  // value that nobody gave.
  if (ACoefficient == cCoefficientNonDonne) return 0;
  if (!CreerEtAcceder<TXiCoefficientGeneral, IServiceCoefficientGeneral>([&](IServiceCoefficientGeneral& S, Cardinal& N) {
        S.Creer(ANumeroMatiere, 0, 0, ANumeroClasse, ACoefficient, 1, N);
      }))
    return 0;
  // The number that the service writes stays inside the lambda, so the record is searched again
  // under its key.
  const Cardinal N = ChercherCoefficient(*T, ANumeroMatiere, ANumeroClasse);
  ACree = N != 0;
  return N;
}

// Several companies may share a name, so the address decides between them. Without an imported
// address the name is enough. With one, a single namesake is taken if its stored address is empty
// or the same, and among several the address must match. Example: two namesakes, one without an
// address and one in another town, lead to a third company, whereas the one without an address, if
// alone, would have been adopted and completed.
Cardinal ChercherOuCreerEntrepriseImport(const TypeEntreprise& AEntreprise, const TypeCoordonnees& ACoordonnees,
                                         Boolean& ACree, Boolean& AModifiee) {
  ACree = false;
  AModifiee = false;
  TXiEntreprise* T = TableCourante<TXiEntreprise>();
  if (!T || AEntreprise.RaisonSociale.empty()) return 0;
  if (AdresseVide(ACoordonnees)) {
    if (const Cardinal N = T->NumeroDeChamp(T->FIndexRaisonSociale, &TypeEntreprise::RaisonSociale, AEntreprise.RaisonSociale))
      return N;
    const Cardinal N = CreerEntreprise(AEntreprise.RaisonSociale);
    ACree = N != 0;
    return N;
  }

  const auto* Requetes = RequetesCourantes<TRequetesEntreprise>();
  // Without the request object the list is empty, so the loop below finds nothing and the company
  // is created.
  const TCardinalDynArray Candidats =
      Requetes ? Requetes->EntreprisesDeRaisonSociale(AEntreprise.RaisonSociale) : TCardinalDynArray();

  Cardinal Trouvee = 0;
  if (Candidats.size() == 1) {
    const TypeCoordonnees Stockee = AdresseEntreprise(Candidats.front());
    // An empty stored address contradicts nothing, so the only namesake is adopted and its address
    // is filled in below.
    if (AdresseVide(Stockee) || MemeAdresse(Stockee, ACoordonnees)) Trouvee = Candidats.front();
  } else {
    // The imported address is not empty here, so a namesake without an address cannot match. The
    // first match in the order of the request wins.
    for (const Cardinal N : Candidats)
      if (MemeAdresse(AdresseEntreprise(N), ACoordonnees)) {
        Trouvee = N;
        break;
      }
  }
  if (Trouvee != 0) {
    AModifiee = MettreAJourAdresseEntrepriseImport(ACoordonnees, Trouvee);
    return Trouvee;
  }

  const Cardinal N = CreerEntreprise(AEntreprise.RaisonSociale);
  if (N == 0) return 0;
  // The service works on a copy, so the caller's address stays as it was imported.
  TypeCoordonnees Adresse = ACoordonnees;
  Cardinal NumeroAdresse = 0;
  if (AppelServiceVlt<IServiceCoordonnees>([&](IServiceCoordonnees& S) { S.CreerSurModele(Adresse, NumeroAdresse); })) {
    // The new record is read back before the change, since Modifier takes a whole record: one
    // built from scratch would lose what the creation stored. If the address is refused the
    // company remains without one, and it still counts as created.
    TypeEntreprise E = T->Lire(N);
    E.NumeroCoordonnees = NumeroAdresse;
    AppelServiceVlt<IServiceEntreprise>([&](IServiceEntreprise& S) { S.Modifier(N, E); });
  }
  ACree = true;
  return N;
}

// Sends one service call for each field that differs, and returns True as soon as one of them was
// accepted. The stored address is read once at the start, so all the comparisons are made against
// the state before the update. An empty text or a number 0 in the import leaves the stored value
// alone: a row can complete or replace, but not erase.
Boolean MettreAJourAdresseEntrepriseImport(const TypeCoordonnees& ACoordonnees, Cardinal ANumeroEntreprise) {
  const TypeCoordonnees Stockee = AdresseEntreprise(ANumeroEntreprise);
  Boolean Modifiee = false;
  const Cardinal N = ANumeroEntreprise;
  // Postal texts are compared without case or accents, so "12 RUE HAUTE" does not overwrite "12
  // rue Haute". AOperation is the service method that writes the field.
  const auto Texte = [&](const String& AImporte, const String& AStocke, auto AOperation) {
    if (!AImporte.empty() && !MemeTexte(AImporte, AStocke))
      Modifiee |= AppelServiceVlt<IServiceEntreprise>([&](IServiceEntreprise& S) { (S.*AOperation)(N, AImporte); });
  };
  const auto Numero = [&](Cardinal AImporte, Cardinal AStocke, auto AOperation) {
    if (AImporte != 0 && AImporte != AStocke)
      Modifiee |= AppelServiceVlt<IServiceEntreprise>([&](IServiceEntreprise& S) { (S.*AOperation)(N, AImporte); });
  };
  // Telephones and the e-mail are compared character by character, so a mere change of spacing or
  // case is written.
  const auto Exact = [&](const String& AImporte, const String& AStocke, auto AOperation) {
    if (!AImporte.empty() && AImporte != AStocke)
      Modifiee |= AppelServiceVlt<IServiceEntreprise>([&](IServiceEntreprise& S) { (S.*AOperation)(N, AImporte); });
  };
  Texte(ACoordonnees.Adresse1, Stockee.Adresse1, &IServiceEntreprise::ModifierAdresse1);
  Texte(ACoordonnees.Adresse2, Stockee.Adresse2, &IServiceEntreprise::ModifierAdresse2);
  Texte(ACoordonnees.Adresse3, Stockee.Adresse3, &IServiceEntreprise::ModifierAdresse3);
  Texte(ACoordonnees.Adresse4, Stockee.Adresse4, &IServiceEntreprise::ModifierAdresse4);
  Texte(ACoordonnees.CodePostal, Stockee.CodePostal, &IServiceEntreprise::ModifierCodePostal);
  Numero(ACoordonnees.NumeroVille, Stockee.NumeroVille, &IServiceEntreprise::ModifierVille);
  Numero(ACoordonnees.NumeroPays, Stockee.NumeroPays, &IServiceEntreprise::ModifierPays);
  Exact(ACoordonnees.TelephoneFixe, Stockee.TelephoneFixe, &IServiceEntreprise::ModifierTelFixe);
  Exact(ACoordonnees.AutreTelephone, Stockee.AutreTelephone, &IServiceEntreprise::ModifierFax);
  Exact(ACoordonnees.Email, Stockee.Email, &IServiceEntreprise::ModifierEMail);
  return Modifiee;
}

Boolean CreerCompagnieAssuranceImport(const String& ANom, Cardinal& ANumeroCree) {
  // The form for services whose number the caller needs: it comes back through ANumeroCree, which
  // is 0 after a refusal. The trade and the head office below follow the same form.
  return CreerAvecNumero<IServiceCompagnieAssurance>(ANumeroCree,
                                                     [&](IServiceCompagnieAssurance& S, Cardinal& N) { S.Creer(ANom, N); });
}

Boolean CreerMetierImport(const String& ALibelle, Cardinal& ANumeroCree) {
  return CreerAvecNumero<IServiceMetier>(ANumeroCree, [&](IServiceMetier& S, Cardinal& N) { S.Creer(ALibelle, N); });
}

Boolean CreerSiegeSocialImport(const String& ANom, Cardinal& ANumeroCree) {
  return CreerAvecNumero<IServiceSiegeSocial>(ANumeroCree, [&](IServiceSiegeSocial& S, Cardinal& N) { S.Creer(ANom, N); });
}

// This one and the next three return only success, not the number. Their callers have to search by
// text afterwards, which ChercherSinonCreerGarde does.
Boolean CreerDomaineProfessionnelImport(const String& ALibelle) {
  return CreerEtAcceder<TXiDomaineProfessionnel, IServiceDomaineProfessionnel>(
      [&](IServiceDomaineProfessionnel& S, Cardinal& N) { S.Creer(ALibelle, N); });
}

Boolean CreerFonctionEntrepriseImport(const String& ANom) {
  return CreerEtAcceder<TXiFonctionEntreprise, IServiceFonctionEntreprise>(
      [&](IServiceFonctionEntreprise& S, Cardinal& N) { S.Creer(ANom, N); });
}

Boolean CreerSujetDeStageImport(const String& ALibelle) {
  return CreerEtAcceder<TXiSujetDeStage, IServiceSujetDeStage>(
      [&](IServiceSujetDeStage& S, Cardinal& N) { S.Creer(ALibelle, N); });
}

Boolean CreerTypeDeStageImport(const String& ALibelle) {
  return CreerEtAcceder<TXiTypeDeStage, IServiceTypeDeStage>(
      [&](IServiceTypeDeStage& S, Cardinal& N) { S.Creer(ALibelle, N); });
}

// Like the four calls after it, this writes what it is given, without comparing it with the stored
// value or skipping an empty text, unlike the update of a company's address. The caller decides
// whether a change is due.
Boolean ModifierNoSIRETSiegeSocialImport(Cardinal ANumeroSiegeSocial, const String& ANoSIRET) {
  return AppelServiceVlt<IServiceSiegeSocial>([&](IServiceSiegeSocial& S) { S.ModifierNoSIRET(ANumeroSiegeSocial, ANoSIRET); });
}

Boolean ModifierNoURSSAFSiegeSocialImport(Cardinal ANumeroSiegeSocial, const String& ANoURSSAF) {
  return AppelServiceVlt<IServiceSiegeSocial>([&](IServiceSiegeSocial& S) { S.ModifierNoURSSAF(ANumeroSiegeSocial, ANoURSSAF); });
}

Boolean ModifierCompagnieAssuranceSiegeSocialImport(Cardinal ANumeroSiegeSocial, Cardinal ANumeroCompagnie) {
  return AppelServiceVlt<IServiceSiegeSocial>(
      [&](IServiceSiegeSocial& S) { S.ModifierNumeroCompagnieAssurance(ANumeroSiegeSocial, ANumeroCompagnie); });
}

Boolean ModifierPoliceAssuranceSiegeSocialImport(Cardinal ANumeroSiegeSocial, const String& APolice) {
  return AppelServiceVlt<IServiceSiegeSocial>(
      [&](IServiceSiegeSocial& S) { S.ModifierPoliceAssurance(ANumeroSiegeSocial, APolice); });
}

Boolean ModifierCoordonneesSiegeSocialImport(Cardinal ANumeroSiegeSocial, const TypeCoordonnees& ACoordonnees) {
  return AppelServiceVlt<IServiceSiegeSocial>(
      [&](IServiceSiegeSocial& S) { S.ModifierCoordonnees(ANumeroSiegeSocial, ACoordonnees); });
}

// The index and the record member passed to NumeroDeTexte must both be the name, since it is also
// the text given to the creation: a mismatch would create a new company at each call instead of
// finding the existing one.
Cardinal ChercherOuCreerCompagnieAssuranceImport(const String& ANom, Boolean& ACree) {
  return ChercherSinonCreerNumero(
      ANom, [&] { return NumeroDeTexte<TXiCompagnieAssurance>(&TXiCompagnieAssurance::FIndexNom, &TypeCompagnieAssurance::Nom, ANom); },
      [&](Cardinal& N) { return CreerCompagnieAssuranceImport(ANom, N); }, ACree);
}

Cardinal ChercherOuCreerMetierImport(const String& ALibelle, Boolean& ACree) {
  return ChercherSinonCreerNumero(
      ALibelle, [&] { return NumeroDeTexte<TXiMetier>(&TXiMetier::FIndexLibelle, &TypeMetier::Libelle, ALibelle); },
      [&](Cardinal& N) { return CreerMetierImport(ALibelle, N); }, ACree);
}

Cardinal ChercherOuCreerSiegeSocialImport(const String& ANom, Boolean& ACree) {
  return ChercherSinonCreerNumero(
      ANom, [&] { return NumeroDeTexte<TXiSiegeSocial>(&TXiSiegeSocial::FIndexNom, &TypeSiegeSocial::Nom, ANom); },
      [&](Cardinal& N) { return CreerSiegeSocialImport(ANom, N); }, ACree);
}

// Uses the form with a second search, because CreerDomaineProfessionnelImport gives no number. The
// functions, subjects and types of placement below work the same way.
Cardinal ChercherOuCreerDomaineProfessionnelImport(const String& ALibelle, Boolean& ACree) {
  return ChercherSinonCreerGarde(
      ALibelle, [&] { return NumeroDeTexte<TXiDomaineProfessionnel>(&TXiDomaineProfessionnel::FIndexLibelle, &TypeDomaineProfessionnel::Libelle, ALibelle); },
      [&] { return CreerDomaineProfessionnelImport(ALibelle); }, ACree);
}

Cardinal ChercherOuCreerFonctionEntrepriseImport(const String& ANom, Boolean& ACree) {
  return ChercherSinonCreerGarde(
      ANom, [&] { return NumeroDeTexte<TXiFonctionEntreprise>(&TXiFonctionEntreprise::FIndexNom, &TypeFonctionEntreprise::Nom, ANom); },
      [&] { return CreerFonctionEntrepriseImport(ANom); }, ACree);
}

Cardinal ChercherOuCreerSujetDeStageImport(const String& ALibelle, Boolean& ACree) {
  return ChercherSinonCreerGarde(
      ALibelle, [&] { return NumeroDeTexte<TXiSujetDeStage>(&TXiSujetDeStage::FIndexLibelle, &TypeSujetDeStage::Libelle, ALibelle); },
      [&] { return CreerSujetDeStageImport(ALibelle); }, ACree);
}

Cardinal ChercherOuCreerTypeDeStageImport(const String& ALibelle, Boolean& ACree) {
  return ChercherSinonCreerGarde(
      ALibelle, [&] { return NumeroDeTexte<TXiTypeDeStage>(&TXiTypeDeStage::FIndexLibelle, &TypeTypeDeStage::Libelle, ALibelle); },
      [&] { return CreerTypeDeStageImport(ALibelle); }, ACree);
}

// A session is known by its type of placement and its label together, so the same label under two
// types gives two sessions. The type must therefore be resolved first, and a type 0 is refused.
Cardinal ChercherOuCreerSessionDeStageImport(Cardinal ANumeroTypeDeStage, const String& ALibelle, Boolean& ACree) {
  ACree = false;
  TXiSessionDeStage* T = TableCourante<TXiSessionDeStage>();
  if (!T || ANumeroTypeDeStage == 0 || ALibelle.empty()) return 0;
  TypeSessionDeStage Cle{};
  Cle.NumeroTypeDeStage = ANumeroTypeDeStage;
  Cle.Libelle = ALibelle;
  // Shared by the search before the creation and the one after it, so both use exactly the same
  // two-field key.
  const auto Chercher = [&] { return T->NumeroDeCle(T->FIndexTypeLibelle, Cle, 2); };
  // A session that already exists leaves here and keeps its own dates; only a new one goes on to
  // the dates below.
  if (const Cardinal N = Chercher()) return N;
  TypeSessionDeStage Session{};
  T->InitialiserContenu(Session);
  Session.Libelle = ALibelle;
  Session.NumeroTypeDeStage = ANumeroTypeDeStage;
  Cardinal Cree = 0;
  if (!AppelServiceVlt<IServiceSessionDeStage>([&](IServiceSessionDeStage& S) { S.CreerSurModele(Session, Cree); }))
    return 0;
  // The number in Cree is not used for the result: the session counts as created only once it can
  // be found under its key.
  const Cardinal N = Chercher();
  ACree = N != 0;
  // A new session is given a single period running from the first to the last date of the school
  // year. Without the year's parameters it is returned without this step, and a refusal of the
  // dates does not change the result either.
  if (const TParametresAnnee* Annee = BaseXiDorCourante().Parametres<TParametresAnnee>(); N != 0 && Annee) {
    const TIntervalDatetimeDynArray Dates{TypeIntervalDatetime::Creer(Annee->GetPremiereDate(), Annee->GetDerniereDate())};
    AppelServiceVlt<IServiceSessionDeStage>([&](IServiceSessionDeStage& S) { S.ModifierDates(N, Dates); });
  }
  return N;
}

// A tutor belongs to a company, so the company's number leads the key and must be resolved first.
// The same name in two companies gives two tutors.
Cardinal ChercherOuCreerMaitreDeStageImport(Cardinal ANumeroEntreprise, const String& ANom, const String& APrenoms,
                                            Boolean& ACree) {
  ACree = false;
  const TXiMaitreDeStage* T = TableCourante<TXiMaitreDeStage>();
  if (!T || ANumeroEntreprise == 0 || ANom.empty()) return 0;
  TypeMaitreDeStage Cle{};
  Cle.NumeroEntreprise = ANumeroEntreprise;
  Cle.Nom = ANom;
  Cle.Prenoms = APrenoms;
  // The key takes in the first names even when they are empty, so a row without them does not
  // match a tutor stored with them.
  return ChercherSinonCreerCourant<TXiMaitreDeStage, IServiceMaitreDeStage>(
      [&] { return T->NumeroDeCle(T->FIndexEntrepriseNom, Cle, 3); },
      [&](IServiceMaitreDeStage& S, Cardinal& N) { S.Creer(ANumeroEntreprise, ANom, APrenoms, N); }, ACree);
}

}  // namespace qv
