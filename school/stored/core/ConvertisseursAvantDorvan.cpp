/*
 * Rebuilds what older records name by label or by old ident: towns, departements, guardians, staff
 * members and history students. The converters fill maps from old to new idents while records are
 * read, and the lookups answer 0 when nothing matches. Missing articles are created through the
 * conversion services, whose failures are caught so that reading goes on. Work that needs other
 * articles to be in place waits for the TraiterPostLecture methods, which must run once the maps
 * are filled.
 */
#include "school/stored/core/ConvertisseursAvantDorvan.h"

#include <algorithm>
#include <utility>

#include "core/base/Exception.h"
#include "core/config/JournalEvenements.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/Requetes_Etablissement.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "store/NetXiDor.h"

namespace qv {

// Searches for the town under its label and departement first and creates it only when that fails,
// so a second call with the same values finds the first town. An empty label, a missing table or
// missing services give 0.
Cardinal VilleDepuisLibelle(TBaseXi* ABase, const String& ALibelle, Cardinal ADepartement) {
  auto* Villes = ABase ? ABase->ChercherTable<TXiVille>() : nullptr;
  if (!Villes || ALibelle.empty()) return 0;
  if (const Cardinal Numero = Villes->ChercherParLibelleEtDepartement(ALibelle, ADepartement)) return Numero;
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Services) return 0;
  TypeVille Ville;
  // The defaults of the table come first, so the two fields set below are not overwritten by them.
  Villes->InitialiserContenu(Ville);
  Ville.Libelle = ALibelle;
  Ville.NumeroDepartement = ADepartement;
  try {
    return Services->CreerVille(ABase, Ville);
  } catch (const Exception&) {
    // A town that cannot be made leaves the place without town.
    return 0;
  }
}

void TConvertisseurRessourceHistorique::AjouterTranslationHistorique(Cardinal AAncien, Cardinal ANouveau,
                                                                     bool AHistorique) {
  // emplace leaves an existing pair untouched and reports it, so a second pair for the same old
  // ident raises EDuplicateKey and the first one stays. ModifierTranslationHistorique is the way
  // to replace a pair.
  if (!FTranslations.emplace(AAncien, TTranslation{ANouveau, AHistorique}).second)
    throw EDuplicateKey(Texte(SConvertisseurDuplique, {Format(u"%d", {AAncien})}));
}

void TConvertisseurRessourceHistorique::ModifierTranslationHistorique(Cardinal AAncien, Cardinal ANouveau,
                                                                     bool AHistorique) {
  FTranslations[AAncien] = {ANouveau, AHistorique};
}

// AHistorique is assigned in both cases: an unknown ident gives 0 and false, so the caller can't
// be misled by an earlier value of its variable.
Cardinal TConvertisseurRessourceHistorique::TranslaterAvecHistorique(Cardinal AAncien, bool& AHistorique) const {
  const auto It = FTranslations.find(AAncien);
  AHistorique = It != FTranslations.end() && It->second.Historique;
  return It == FTranslations.end() ? 0 : It->second.Nouveau;
}

// Drops the history flag, so a caller that must tell a history article from a current one needs
// TranslaterAvecHistorique instead.
Cardinal TConvertisseurRessourceHistorique::Translater(Cardinal AAncienne) {
  bool Historique = false;
  return AAncienne == 0 ? 0 : TranslaterAvecHistorique(AAncienne, Historique);
}

void TConvertisseurClasseHistorique::AjouterInfosResurrection(Cardinal AAncienne,
                                                              const TypeInfosResurrectionClasse& AInfos) {
  FInfosResurrection[AAncienne] = AInfos;
}

Cardinal TConvertisseurClasseHistorique::NiveauDeClasse(Cardinal AAncienne) const {
  const auto It = FInfosResurrection.find(AAncienne);
  return It == FInfosResurrection.end() ? 0 : It->second.NumeroNiveau;
}

Cardinal TLieuxAvantDorvan::NumeroPays(Cardinal AIdentLieu) const {
  const auto It = FLieux.find(AIdentLieu);
  return It == FLieux.end() ? 0 : It->second.Lieu.NumeroPays;
}

Cardinal TLieuxAvantDorvan::NumeroVille(TBaseXi* ABase, Cardinal AIdentLieu) {
  const auto It = FLieux.find(AIdentLieu);
  if (It == FLieux.end()) return 0;
  TEntree& E = It->second;
  // The flag is set before the search, so a place whose town can't be found or created keeps 0 and
  // is not tried again. ABase therefore counts only in the first call for a place.
  if (!E.VilleCherchee) {
    E.VilleCherchee = true;
    E.NumeroVille = VilleDepuisLibelle(ABase, E.Lieu.Libelle, E.Lieu.NumeroDepartement);
  }
  return E.NumeroVille;
}

// A guardian already listed for the family is replaced where it stands, so the list keeps the
// order of first arrival and holds one entry per NumeroResponsable.
void TResponsablesAvantDorvan::Ajouter(Cardinal AIdentFamille, const TypeResponsableFamilleAvantDorvan& AResponsable) {
  auto& Famille = FFamilles[AIdentFamille];
  for (auto& R : Famille)
    if (R.NumeroResponsable == AResponsable.NumeroResponsable) {
      R = AResponsable;
      return;
    }
  Famille.push_back(AResponsable);
}

std::vector<TypeResponsableFamilleAvantDorvan> TResponsablesAvantDorvan::Responsables(Cardinal AIdentFamille) const {
  const auto It = FFamilles.find(AIdentFamille);
  return It == FFamilles.end() ? std::vector<TypeResponsableFamilleAvantDorvan>{} : It->second;
}

// Pads a code made of digits alone to three characters: "1" becomes "001" and "75" becomes "075",
// while "2A" keeps its two characters because of the letter. An empty code stays empty; without
// that test all_of would accept it and give "000".
String NormaliserCodeDepartement(const String& ACode) {
  String Code = MajusculesAscii(Trim(ACode));
  if (!Code.empty() && std::all_of(Code.begin(), Code.end(), [](WideChar C) { return EstChiffre(C); }))
    while (Code.size() < 3) Code.insert(Code.begin(), u'0');
  return Code;
}

namespace {

// The departement of that code, created with an empty label when missing; 0 when the creation
// fails.
Cardinal DepartementDeCode(TBaseXi* ABase, const String& ACode) {
  auto* Departements = ABase->ChercherTable<TXiDepartement>();
  if (!Departements) return 0;
  // The search is exact, so ACode must already have gone through NormaliserCodeDepartement; a
  // departement held as "001" would not be found under "1", and a second one would be created.
  if (const Cardinal Numero = Departements->ChercherParCodeExact(ACode)) return Numero;
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Services) return 0;
  try {
    return Services->CreerDepartement(ABase, ACode, String());
  } catch (const Exception&) {
    JournaliserExceptionIgnoree(u"TConvertisseurVilleDepartement.CreerDepartement");
    return 0;
  }
}

}  // namespace

// Without a code, the town alone is searched and its own departement is returned with it. With a
// code, the departement is settled first, then the town is sought inside it, then among the towns
// without departement, and is created last.
void TConvertisseurVilleDepartement::ConvertirDepuisLibelles(TBaseXi* ABase, const String& ACodeDepartement,
                                                             const String& AVille, Cardinal& ANumeroVille,
                                                             Cardinal& ANumeroDepartement) {
  // Both results are cleared before the first return, so 0 means not found whichever way the
  // method ends.
  ANumeroVille = 0;
  ANumeroDepartement = 0;
  if (!ABase) return;
  const String Code = NormaliserCodeDepartement(ACodeDepartement);
  auto* Villes = ABase->ChercherTable<TXiVille>();
  if (Code.empty()) {
    if (!Villes || AVille.empty()) return;
    if (const Cardinal Numero = Villes->ChercherParLibelleSansAccents(AVille, false)) {
      ANumeroVille = Numero;
      ANumeroDepartement = Villes->Lire(Numero).NumeroDepartement;
      return;
    }
    // The new town gets no departement, as the label alone doesn't tell it, and ANumeroDepartement
    // stays 0.
    ANumeroVille = VilleDepuisLibelle(ABase, AVille, 0);
    return;
  }
  ANumeroDepartement = DepartementDeCode(ABase, Code);
  // The departement already found is still returned when there is no town to look for.
  if (!Villes || AVille.empty()) return;
  if (ANumeroDepartement)
    if (const Cardinal Numero = Villes->ChercherParLibelleEtDepartement(AVille, ANumeroDepartement)) {
      ANumeroVille = Numero;
      return;
    }
  // A town without departement is taken over rather than doubled: it is chosen here and then moved
  // to the departement of the code. When that departement is 0 the town is returned as it is.
  if (const Cardinal SansDepartement = Villes->ChercherParLibelleEtDepartement(AVille, 0)) {
    ANumeroVille = SansDepartement;
    if (!ANumeroDepartement) return;
    if (const TRef<IServicesConversionNet> Services = GetServicesConversionNet()) {
      try {
        Services->ModifierDepartementVille(ABase, SansDepartement, ANumeroDepartement);
      } catch (const Exception&) {
        // A failed move is only logged; the caller still receives both the town and the
        // departement.
        JournaliserExceptionIgnoree(u"TConvertisseurVilleDepartement.ModifierDepartement");
      }
    }
    return;
  }
  ANumeroVille = VilleDepuisLibelle(ABase, AVille, ANumeroDepartement);
}

// Splits a place written as a town with its code in brackets: "Bourg (01)" gives the town "Bourg"
// and the code "01", normalised later to "001". Without an opening bracket the whole text is the
// town, and without a closing one the code stays empty. "(01)" has no town, so nothing is searched
// and both results are 0.
void TConvertisseurVilleDepartement::ConvertirDepuisLieu(TBaseXi* ABase, const String& ALieu, Cardinal& ANumeroVille,
                                                         Cardinal& ANumeroDepartement) {
  ANumeroVille = 0;
  ANumeroDepartement = 0;
  const size_t Ouvrante = ALieu.find(u'(');
  const String Ville(Trim(StringView(ALieu).substr(0, Ouvrante)));
  String Code;
  if (Ouvrante != String::npos)
    if (const size_t Fermante = ALieu.find(u')', Ouvrante + 1); Fermante != String::npos)
      Code = String(Trim(StringView(ALieu).substr(Ouvrante + 1, Fermante - Ouvrante - 1)));
  if (!Ville.empty()) ConvertirDepuisLibelles(ABase, Code, Ville, ANumeroVille, ANumeroDepartement);
}

// Fills two maps under the same old ident. The replacing form of the translation is used, so
// adding a student twice keeps the last values in both instead of raising an error.
void TConvertisseurEleveHistorique::Ajouter(Cardinal AAncien, Cardinal ANouveau, bool AHistorique,
                                            const TypeInfosEleveHistorique& AInfos) {
  ModifierTranslationHistorique(AAncien, ANouveau, AHistorique);
  FInfos[AAncien] = AInfos;
}

// The pointer leads into the converter's own map, so the caller must not free it or keep it beyond
// the converter.
const TypeInfosEleveHistorique* TConvertisseurEleveHistorique::Infos(Cardinal AAncien) const {
  const auto It = FInfos.find(AAncien);
  return It == FInfos.end() ? nullptr : &It->second;
}

Cardinal TConvertisseurEleveHistorique::ResponsableDeNouvelEleve(Cardinal ANouveau) const {
  // Searches the pairs backwards, from new number to old ident. Pairs not marked as history are
  // passed over, as an ordinary student may translate to the same number. The first match decides,
  // even when it has no details and gives 0.
  for (const auto& [Ancien, T] : Translations())
    if (T.Historique && T.Nouveau == ANouveau) {
      const auto It = FInfos.find(Ancien);
      return It == FInfos.end() ? 0 : It->second.NumeroResponsable;
    }
  return 0;
}

// Each pair holds the new number of a history student, then its guardian, which may be 0. Students
// whose translation is not marked as history are left out.
std::vector<std::pair<Cardinal, Cardinal>> TConvertisseurEleveHistorique::ResponsablesDesHistoriques() const {
  std::vector<std::pair<Cardinal, Cardinal>> R;
  for (const auto& [Ancien, Infos] : FInfos) {
    bool Historique = false;
    const Cardinal Garde = TranslaterAvecHistorique(Ancien, Historique);
    if (Historique) R.emplace_back(Garde, Infos.NumeroResponsable);
  }
  return R;
}

// --- Council participants

void TConvertisseurPersonnelConseilsKRTAvantDorvan::InitialiserPersonnel(TypePersonnel& APersonnel) const {
  if (auto* Personnels = FBase ? FBase->ChercherTable<TXiPersonnel>() : nullptr) Personnels->InitialiserContenu(APersonnel);
  // Set after the defaults so that it prevails over them. It also keeps the new member out of
  // SupprimerExemples, which looks for the OCPe_Expl_ origins only.
  APersonnel.OrigineCreation = OCPe_Utilisateur;
}

void TConvertisseurAutreParticipantConseilsKRTAvantDorvan::InitialiserPersonnel(TypePersonnel& APersonnel) const {
  TConvertisseurPersonnelConseilsKRTAvantDorvan::InitialiserPersonnel(APersonnel);
  APersonnel.PresidentConseil = false;
}

void TConvertisseurPresidentsConseilsKRTAvantDorvan::InitialiserPersonnel(TypePersonnel& APersonnel) const {
  TConvertisseurPersonnelConseilsKRTAvantDorvan::InitialiserPersonnel(APersonnel);
  APersonnel.PresidentConseil = true;
}

void TConvertisseurPersonnelConseilsKRTAvantDorvan::SupprimerExemples() {
  // Raised before anything can fail, so the deletion is attempted once per converter, even when
  // the table or the services are missing.
  FExemplesSupprimes = true;
  auto* Personnels = FBase ? FBase->ChercherTable<TXiPersonnel>() : nullptr;
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Personnels || !Services) return;
  TCardinalDynArray Exemples;
  for (const TypeOrigineCreationPersonnel O : {OCPe_Expl_ChefDEtab, OCPe_Expl_CPE, OCPe_Expl_AssSociale,
                                               OCPe_Expl_Surveillant, OCPe_Expl_ConseilDiscipline})
    if (const Cardinal N = Personnels->NumeroDeOrigine(O); N && Personnels->EstSupprimable(N)) Exemples.push_back(N);
  if (Exemples.empty()) return;
  try {
    Services->SupprimerPersonnels(FBase, Exemples);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TConvertisseurPersonnelConseilsKRTAvantDorvan.SupprimerExemples");
  }
}

// Tries the label as given, then trimmed, and creates the function under the untrimmed label,
// which the first search finds next time. FBase must not be null; ConvertirParticipant has
// returned by then if it is.
Cardinal TConvertisseurPersonnelConseilsKRTAvantDorvan::Fonction(const String& ALibelle) const {
  auto* Fonctions = FBase->ChercherTable<TXiFonctionPersonnel>();
  if (!Fonctions) return 0;
  if (const Cardinal N = Fonctions->NumeroDeNom(ALibelle)) return N;
  if (const Cardinal N = Fonctions->NumeroDeNom(String(Trim(ALibelle)))) return N;
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (ALibelle.empty() || !Services) return 0;
  TypeFonctionPersonnel F;
  Fonctions->InitialiserContenu(F);
  F.Nom = ALibelle;
  F.GenreFonction = GenreFonction();
  try {
    return Services->CreerFonctionPersonnel(FBase, F);
  } catch (const Exception&) {
    JournaliserExceptionIgnoree(u"TConvertisseurPersonnelConseilsKRTAvantDorvan.CreerFonction");
    return 0;
  }
}

void TConvertisseurPersonnelConseilsKRTAvantDorvan::ConvertirParticipant(Cardinal AIdent, const String& ANom,
                                                                        Cardinal ANumeroCoordonnees,
                                                                        Cardinal ANumeroCivilite,
                                                                        const String& AFonction,
                                                                        const String& APrenom) {
  auto* Personnels = FBase ? FBase->ChercherTable<TXiPersonnel>() : nullptr;
  if (!Personnels) return;
  // The samples go before the search by name; otherwise a participant could be matched to a sample
  // member that is deleted afterwards.
  if (!FExemplesSupprimes) SupprimerExemples();
  Cardinal Numero = Personnels->NumeroDeNomPrenom(ANom, APrenom);
  // A member of the same names is reused as it stands, without taking the coordinates, civility or
  // function given here, unless DoitEtreDistinct refuses it. After a refusal, "NOM" is searched
  // and if need be created as "_NOM".
  const bool Refuse = Numero != 0 && DoitEtreDistinct(Personnels->Lire(Numero));
  // A member made under "_" for an earlier participant of the same names stands for this one too.
  if (Refuse) {
    Numero = Personnels->NumeroDeNomPrenom(u"_" + ANom, APrenom);
    if (Numero != 0 && DoitEtreDistinct(Personnels->Lire(Numero))) Numero = 0;
  }
  if (Numero == 0) {
    Numero = 0;
    TypePersonnel P;
    InitialiserPersonnel(P);
    P.Nom = Refuse ? u"_" + ANom : ANom;
    P.Prenom = APrenom;
    P.NumeroCivilite = ANumeroCivilite;
    P.NumeroCoordonnees = ANumeroCoordonnees;
    P.NumeroFonction = Fonction(AFonction);
    if (const TRef<IServicesConversionNet> Services = GetServicesConversionNet()) {
      try {
        Numero = Services->CreerPersonnelEntierement(FBase, P);
      } catch (const Exception&) {
        JournaliserExceptionIgnoree(u"TConvertisseurPersonnelConseilsKRTAvantDorvan.CreerPersonnel");
      }
    }
  }
  // A failed creation leaves 0, and then no translation is recorded for AIdent.
  if (Numero != 0 && Personnels->ArticleExiste(Numero)) Remplacer(AIdent, Numero);
}

void TConvertisseurPresidentsConseilsKRTAvantDorvan::AjouterCoursPresident(Cardinal AIdentPresident,
                                                                          Cardinal AIdentCours) {
  // Courses are only gathered here by president, because the president's old ident may not have
  // its staff member yet.
  if (AIdentPresident != 0) FCoursDePresident[AIdentPresident].insert(AIdentCours);
}

void TConvertisseurPresidentsConseilsKRTAvantDorvan::TraiterPostLecture() {
  TBaseXi* Base = GetBase();
  auto* Personnels = Base ? Base->ChercherTable<TXiPersonnel>() : nullptr;
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Personnels || !Services) return;
  for (const auto& [President, Cours] : FCoursDePresident) {
    // Relies on ConvertirParticipant having run for the president; one without a translation, or
    // whose member no longer exists, is skipped with all its courses.
    const Cardinal Personnel = Translater(President);
    if (Personnel == 0 || !Personnels->ArticleExiste(Personnel)) continue;
    for (const Cardinal IdentCours : Cours) {
      // The try stands inside the loop, so a course that fails is logged and the following ones
      // are still handled.
      try {
        Services->ConvoquerPresidentConseilDeCours(Base, IdentCours, Personnel);
      } catch (const std::exception&) {
        JournaliserExceptionIgnoree(u"TConvertisseurPresidentsConseilsKRTAvantDorvan.TraiterPostLecture");
      }
    }
  }
}

// --- Establishments

void LocaliserEtablissementDepuisVille(TBaseXi* ABase, Cardinal ANumeroEtablissement, const String& AVille) {
  auto* Base = dynamic_cast<TBaseXiDor*>(ABase);
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Base || !Services || !ANumeroEtablissement) return;
  Cardinal Ville = 0;
  Cardinal Departement = 0;
  TConvertisseurVilleDepartement().ConvertirDepuisLibelles(Base, AVille, Ville, Departement);
  // When nothing was found the present coordinates stay. Otherwise both numbers are written, even
  // if one is 0, and the other coordinates are kept because the whole record is read first.
  if (!Ville && !Departement) return;
  TypeCoordonneesEtablissement C = Base->Requetes<TRequetesEtablissement>()->GetCoordonneesEtablissement(ANumeroEtablissement);
  C.NumeroVille = Ville;
  C.NumeroDepartement = Departement;
  Services->ModifierCoordonneesEtablissement(Base, ANumeroEtablissement, C);
}

void TConvertisseurEtablissementKRTAvantDorvan::TraiterPostLecture() {
  auto* Bases = FBase ? FBase->ChercherTable<TXiEtablissementBase>() : nullptr;
  if (!Bases) return;
  // The keys are numbers of TXiEtablissementBase articles, not of establishments; the
  // establishment is reached through the article's NumeroEtablissement.
  for (const auto& [Numero, Localisation] : FLocalisations) {
    try {
      if (Bases->ArticleExiste(Numero))
        LocaliserEtablissementDepuisVille(FBase, Bases->Lire(Numero).NumeroEtablissement, Localisation.LibelleVille);
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"TConvertisseurEtablissementKRTAvantDorvan.TraiterPostLecture");
    }
  }
}

// A non-null result means the record is to be dropped: AErreur, whatever it held, has been
// replaced by the abandon error. With nullptr, AErreur is untouched.
TConvertisseurEleveHistorique* AbandonnerSiEleveHistorique(const TDictionnaireConvertisseurs* AConvertisseurs,
                                                           Cardinal AIdentEleve, TRef<IErreur>& AErreur) {
  if (AIdentEleve == 0) return nullptr;
  auto* Separation = ConvertisseurAvantDorvan<TConvertisseurEleveHistorique>(AConvertisseurs, CNomConvertisseurEleveHistorique);
  bool Historique = false;
  if (Separation) Separation->TranslaterAvecHistorique(AIdentEleve, Historique);
  if (!Historique) return nullptr;
  AErreur = TRef<IErreur>(Creer<TErreurAbandonLectureArticle>().get());
  return Separation;
}

// Runs AFaire in a transaction of its own, validated when it returns true and cancelled when it
// returns false or throws. Standard exceptions are logged under ALieu and go no further, so the
// caller is not told of a failure. ABase must not be null.
void ConvertirDansSaTransaction(TBaseXi* ABase, const char16_t* ALieu, const std::function<bool()>& AFaire) {
  TRef<ITransactionBase> Niveau;
  try {
    Niveau = ABase->DebuterTransaction(cModeTransactionNormal);
    const bool Garde = AFaire();
    // Niveau is emptied before the transaction is closed, so if Valider or Annuler throws, the
    // handler below doesn't cancel the same level again.
    if (const TRef<ITransactionBase> Fait = std::exchange(Niveau, {})) Garde ? Fait->Valider() : Fait->Annuler();
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(ALieu);
    if (Niveau) {
      try {
        Niveau->Annuler();
      } catch (const std::exception&) {
        JournaliserExceptionIgnoree(ALieu);
      }
    }
  }
}

void TConvertisseurArticlesInitiauxApresLecture::TraiterPostLecture() {
  TBaseXi* Base = FNetBase ? FNetBase->GetBaseXi() : nullptr;
  if (!Base) return;
  // Goes through the tables of the base for each class name, by exact comparison; a name that
  // matches no table has no effect.
  for (const String& Classe : FClasses)
    for (Integer I = 0; I < Base->NombreTables(); ++I)
      if (TXiClientServeur_* Table = Base->GetTableParIndice(I); Table->ClasseObjet().NomClasse() == Classe)
        Base->InitialiserArticlesInitiaux(&Table->ClasseObjet(), EstBaseRecue(FNetBase->GetEtats()));
}

}  // namespace qv
