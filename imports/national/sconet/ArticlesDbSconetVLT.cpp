#include "imports/national/sconet/ArticlesDbSconetVLT.h"

#include <unordered_map>

#include "core/base/Chaines.h"
#include "core/base/ResourceString.h"
#include "imports/national/ConversionBaseDbXML.h"
#include "imports/national/sconet/BaseDbXMLSconetVLT.h"
#include "imports/national/sconet/ReglesSconetVLT.h"
#include "imports/national/sconet/TableDbXMLSconetVLT.h"

namespace qv {

#define QV_DEFINIR_ARTICLE_SCONET_VLT(TNom, TParent) QV_DEFINIR_CLASSE(TNom, TParent)
QV_ARTICLES_SCONET_VLT(QV_DEFINIR_ARTICLE_SCONET_VLT)
#undef QV_DEFINIR_ARTICLE_SCONET_VLT

TypeClasseArticleDbXML ClasseArticleSconetVLT(TypeClasseArticleDbXML AClasse) {
  static const std::unordered_map<TypeClasseArticle, TypeClasseArticleDbXML> Classes = [] {
    std::unordered_map<TypeClasseArticle, TypeClasseArticleDbXML> M;
#define QV_CLASSE_SCONET_VLT(TNom, TParent) M.emplace(ClasseArticleDe<TParent>(), ClasseArticleDbXMLDe<TNom>());
    QV_ARTICLES_SCONET_VLT(QV_CLASSE_SCONET_VLT)
#undef QV_CLASSE_SCONET_VLT
    return M;
  }();
  if (!AClasse) return nullptr;
  const auto Trouve = Classes.find(AClasse->Article);
  return Trouve == Classes.end() ? nullptr : Trouve->second;
}

namespace {

QV_RESOURCESTRING(SErreurTransfertChamp, u"%s - Erreur lors du transfert vers DadivoriZIR - %s")
QV_RESOURCESTRING(SChampNonNumerique, u"%s, %s \"%s\" n'est pas un nombre")

// The longest part of a refused value the report shows.
constexpr size_t KLongueurValeurRapportee = 20;

// Warning 72 of the article, naming the field whose value is not a 32-bit decimal number.
void ErreurTransfertChamp(TArticleDbXML& AArticle, const char16_t* AChamp, const String& AValeur, TRef<IErreurStatut>& AErreur) {
  const auto Borner = [](const String& ATexte, size_t ALongueur) {
    return ATexte.size() > ALongueur ? ATexte.substr(0, ALongueur) + u"..." : ATexte;
  };
  // The article's text holds its key, which may be that same value.
  const String Article = Borner(AArticle.TraceDebug(), 3 * KLongueurValeurRapportee);
  const String Detail = Texte(SChampNonNumerique, {Article, String(AChamp), Borner(AValeur, KLongueurValeurRapportee)});
  AErreur = TErreurStatut::Creer(Texte(SErreurTransfertChamp, {AArticle.ClasseObjet().NomClasse(), Detail}),
                                 SE_Avertissement | SE_Tracer);
}

// The school side's services of the article's run; nil outside a product run.
IServicesSconetVLT* Services(TArticleDbXML& AArticle) {
  auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(AArticle.BaseDbXML());
  return Base ? &Base->Services() : nullptr;
}

// The article stands for that school record from now on.
void LierArticle(TArticleDbXML& AArticle, Cardinal ANumero) {
  AArticle.SetNumeroArticleTableXi(ANumero);
  TRef<IErreur> Ignoree;
  AArticle.Modifier(Ignoree);
}

// The school record a staging reference stands for; 0 for an empty or unlinked reference.
Cardinal NumeroLie(const TRef<TArticle>& AReference) {
  auto* A = dynamic_cast<TArticleDbXML*>(AReference.get());
  return A ? A->NumeroArticleTableXi() : 0;
}

String Rogne(const String& ATexte) { return String(Trim(ATexte)); }

template <class TTable>
TTable* TableDeLArticle(TArticleDbXML& AArticle) {
  return dynamic_cast<TTable*>(AArticle.GetTable());
}

// A nomenclature of one label: an empty long label or a refused creation fails.
void TransfererNomenclature(TArticleDbXML& AArticle, TypeNomenclatureSconet AGenre, const String& ACode,
                            const String& ALibelleCourt, const String& ALibelleLong, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  IServicesSconetVLT* S = Services(AArticle);
  const Cardinal N = S && !ALibelleLong.empty() ? S->TransfererNomenclature(AGenre, ACode, ALibelleCourt, ALibelleLong) : 0;
  if (N)
    LierArticle(AArticle, N);
  else
    AArticle.ErreurTransfert(AErreur);
}

void AvancerProgression(TArticleDbXML& AArticle, Integer APas = 1) {
  if (TBaseDbXML* B = AArticle.BaseDbXML())
    for (Integer I = 0; I < APas; ++I) B->AvancerProgression();
}

}  // namespace

// --- The articles that transfer nothing: references of other articles.

#define QV_SANS_TRANSFERT(TNom) \
  void TNom::Transferer(TRef<IErreurStatut>& AErreur) { AErreur = nullptr; }
QV_SANS_TRANSFERT(TArticleDbSconetBEEParametresVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEECommunAnneeScolaireVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEECommunPeriodePedagogiqueVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEECommunCalendrierFermetureVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEENomencOptionObligatoireVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEENomencModaliteElectionVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEENomencBourseVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEENomencContratVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEENomencTypeEtablissementVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEEStructDivisionsAppartenanceVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEEEtabmtAcademieVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEEEtabmtEtablissementVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEEEleveAdresseVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEEEleveBourseVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEEEleveOptionVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEEEleveStructuresEleveVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEERespPersonneVLT)
// The students' schooling and structures come with their own transfers.
QV_SANS_TRANSFERT(TArticleDbSconetBEEEleveScolariteAnDernierVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEEEleveStructureVLT)
#undef QV_SANS_TRANSFERT

// --- Students.

// A student whose SCONET ident is not a 32-bit decimal number is refused before anything is
// written; the student's own transfer into the school base comes with its services.
void TArticleDbSconetBEEEleveEleveVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  Cardinal IdentSconet = 0;
  if (!EntierSconet32(GetEleveId(), IdentSconet)) ErreurTransfertChamp(*this, u"EleveId", GetEleveId(), AErreur);
  AvancerProgression(*this);
}

// An option of a skipped student does nothing, not even the gauge; one whose option number is not
// a 32-bit decimal number is refused before anything is written.
void TArticleDbSconetBEEEleveOptionEleveVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(BaseDbXML());
  if (Base && Base->EleveIgnore(GetEleve().get())) return;
  Cardinal NumOption = 0;
  if (!EntierSconet32(GetNumOption(), NumOption)) ErreurTransfertChamp(*this, u"NumOption", GetNumOption(), AErreur);
  AvancerProgression(*this);
}

// --- Guardians.

// A foreign town is split, within the staging address, into its postcode and its postal label
// before the links read it.
void TArticleDbSconetBEERespAdresseVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  // The address's fields: foreign town, postcode, postal label.
  constexpr Integer KCommuneEtrangere = 7, KCodePostal = 8, KLibellePostal = 13;
  const String Commune = Rogne(GetCommuneEtrangere());
  SetChaine(KCommuneEtrangere, Commune);
  if (!Commune.empty()) {
    String CodePostal, LibellePostal;
    DecouperCommuneEtrangere(Commune, CodePostal, LibellePostal);
    SetChaine(KCodePostal, CodePostal);
    SetChaine(KLibellePostal, LibellePostal);
    TRef<IErreur> Ignoree;
    Modifier(Ignoree);
  }
  AvancerProgression(*this);
}

void TArticleDbSconetBEEGeoDepartementVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  AvancerProgression(*this);
}

void TArticleDbSconetBEEGeoCommuneVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  IServicesSconetVLT* S = Services(*this);
  if (S && !GetLibelleLong().empty()) S->ModifierCodeCommune(GetCodeDepartementInsee(), GetLibelleLong(), GetCodeCommuneInsee());
  AvancerProgression(*this);
}

// --- The establishment.

void TArticleDbSconetBEECommunUAJVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (IServicesSconetVLT* S = Services(*this)) {
    TEtablissementSconet E;
    E.Nom = GetDenomPrinc();
    E.Adresse = GetLigne1Adresse();
    for (const String& L : {GetLigne2Adresse(), GetLigne3Adresse(), GetLigne4Adresse()})
      if (!L.empty()) E.Adresse += u" " + L;
    E.CodePostal = GetCodePostal();
    if (auto* Commune = dynamic_cast<TArticleDbSconetBEEGeoCommune*>(GetCommuneInsee().get())) {
      E.AvecVille = true;
      E.CodeDepartement = Commune->GetCodeDepartementInsee();
      E.Ville = Commune->GetLibelleLong();
    }
    E.Telephone = GetTelephone();
    E.Fax = GetTelecopie();
    E.EMail = GetMel1();
    S->MettreAJourEtablissement(E);
  }
  AvancerProgression(*this);
}

// --- Geography.

void TArticleDbSconetBEEGeoPaysNationaliteVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  // A country is never created, nor the article linked.
  if (IServicesSconetVLT* S = Services(*this)) S->ModifierCodePays(GetLibelleLong(), GetCodePays());
  AvancerProgression(*this);
}

// --- Nomenclatures.

void TArticleDbSconetBEENomencMEFVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  TMEFSconet M;
  M.Matricule = Rogne(GetCodeMEF());
  M.Code = Rogne(GetFormation());
  M.Code2 = Rogne(GetSpecialite());
  M.Libelle = Rogne(GetLibelleEdition());
  M.LibelleLong = Rogne(GetLibelleLong());
  if (M.LibelleLong.empty()) M.LibelleLong = M.Libelle;
  IServicesSconetVLT* S = Services(*this);
  const Cardinal MEF = S && !M.LibelleLong.empty() ? S->TransfererMEF(M) : 0;
  if (MEF)
    LierArticle(*this, MEF);
  else
    ErreurTransfert(AErreur);
}

void TArticleDbSconetBEENomencMatiereVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  IServicesSconetVLT* S = Services(*this);
  const Cardinal Matiere = S ? S->TransfererMatiere(GetCodeMatiere(), GetCodeGestion(), GetLibelleCourt(), GetLibelleLong()) : 0;
  if (Matiere)
    LierArticle(*this, Matiere);
  else
    ErreurTransfert(AErreur);
}

TypeModaliteSconet ModaliteSconetDeCode(const String& ACode) {
  if (ACode == u"S") return TypeModaliteSconet::Sans;
  if (ACode == u"O") return TypeModaliteSconet::Obligatoire;
  if (ACode == u"F") return TypeModaliteSconet::Facultative;
  if (ACode == u"N") return TypeModaliteSconet::Normale;
  if (ACode == u"X") return TypeModaliteSconet::Extra;
  return TypeModaliteSconet::SansModalite;
}

void TArticleDbSconetBEENomencProgrammeVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  const Cardinal Matiere = NumeroLie(GetMatiere());
  const Cardinal MEF = NumeroLie(GetMEF());
  IServicesSconetVLT* S = Services(*this);
  const Cardinal Lien =
      S && Matiere && MEF ? S->LienMatiereMEF(Matiere, MEF, ModaliteSconetDeCode(GetCodeModaliteElection())) : 0;
  if (Lien)
    LierArticle(*this, Lien);
  else
    ErreurTransfert(AErreur);
}

void TArticleDbSconetBEENomencRegimeVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  TransfererNomenclature(*this, TypeNomenclatureSconet::Regime, GetCodeRegime(), GetLibelleCourt(), GetLibelleLong(), AErreur);
  AvancerProgression(*this);
}

void TArticleDbSconetBEENomencLienParenteVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  TransfererNomenclature(*this, TypeNomenclatureSconet::LienParente, GetCodeParente(), GetLibelleCourt(), GetLibelleLong(),
                         AErreur);
  AvancerProgression(*this);
}

void TArticleDbSconetBEENomencProfessionVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  TransfererNomenclature(*this, TypeNomenclatureSconet::Profession, GetCodeProfession(), GetLibelleCourt(), GetLibelleLong(),
                         AErreur);
  AvancerProgression(*this);
}

void TArticleDbSconetBEENomencSituationEmploiVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  TransfererNomenclature(*this, TypeNomenclatureSconet::Situation, GetCodeSituation(), GetLibelleCourt(), GetLibelleLong(),
                         AErreur);
  AvancerProgression(*this);
}

void TArticleDbSconetBEENomencProvenanceVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  TransfererNomenclature(*this, TypeNomenclatureSconet::Provenance, GetCodeProvenance(), GetLibelleCourt(), GetLibelleLong(),
                         AErreur);
  AvancerProgression(*this);
}

void TArticleDbSconetBEENomencMotifSortieVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  TransfererNomenclature(*this, TypeNomenclatureSconet::MotifSortie, GetCodeMotifSortie(), GetLibelleCourt(),
                         GetLibelleLong(), AErreur);
  AvancerProgression(*this);
}

void TArticleDbSconetBEENomencStatutEleveVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  TransfererNomenclature(*this, TypeNomenclatureSconet::StatutEleve, GetCodeStatut(), GetLibelleCourt(), GetLibelleLong(),
                         AErreur);
  AvancerProgression(*this);
}

void TArticleDbSconetBEENomencPCSSituationVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  const Cardinal Profession = NumeroLie(GetProfession());
  const Cardinal Situation = NumeroLie(GetSituation());
  IServicesSconetVLT* S = Services(*this);
  const Cardinal Lien = S && Profession && Situation ? S->LienProfessionSituation(Profession, Situation) : 0;
  if (Lien)
    LierArticle(*this, Lien);
  else
    ErreurTransfert(AErreur);
}

// --- Structures.

void TArticleDbSconetBEEStructDivisionVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  IServicesSconetVLT* S = Services(*this);
  const String Code = GetCodeStructure();
  const Cardinal Classe = S ? S->ClasseDeNom(Code) : 0;
  if (Classe) {
    LierArticle(*this, Classe);
  } else {
    auto* Table = TableDeLArticle<TTableDbXMLSconetStructureDivisionVLT>(*this);
    if (!S || !Table || !S->AjouterClasseKrT(Table->ProchainIdentKrT(), Code, GetCodeRNE())) ErreurTransfert(AErreur);
  }
  AvancerProgression(*this);
}

void TArticleDbSconetBEEStructMEFAppartenaceVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  AvancerProgression(*this);
  // A group's MEF membership does nothing.
  if (GetEstGroupe() || !GetMEF() || !GetStructure()) return;
  const Cardinal MEF = NumeroLie(GetMEF());
  const Cardinal Classe = NumeroLie(GetStructure());
  IServicesSconetVLT* S = Services(*this);
  if (!S || !MEF || !Classe || !S->LierClasseMEF(Classe, MEF)) ErreurTransfert(AErreur);
}

void TArticleDbSconetBEEStructGroupeVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  IServicesSconetVLT* S = Services(*this);
  const String Code = GetCodeStructure();
  const Cardinal Groupe = S ? S->GroupeDeCode(Code) : 0;
  if (Groupe) {
    // Its GEP name becomes the export's code; the article is not linked.
    S->ModifierNomGroupeGEP(Groupe, Code);
  } else {
    auto* Table = TableDeLArticle<TTableDbXMLSconetStructureGroupeVLT>(*this);
    if (!S || !Table || !S->AjouterGroupeKrT(Table->ProchainIdentKrT(), Code, Code)) ErreurTransfert(AErreur);
  }
  AvancerProgression(*this, 2);
}

// The link of a skipped student does nothing, not even the gauge. Nothing either for a link without
// student, whose student was not transferred, is not in the school base or is deleted at the end,
// or without person. Otherwise the guardian of its person is found or created and written, the
// link records it, and the link goes to the guardians' import, even without guardian.
void TArticleDbSconetBEERespResponsableEleveVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(BaseDbXML());
  if (Base && Base->EleveIgnore(GetEleve().get())) return;
  AvancerProgression(*this);
  IServicesSconetVLT* S = Services(*this);
  if (!Base || !S) return;
  const Cardinal Eleve = NumeroLie(GetEleve());
  if (!Eleve || !S->EleveExiste(Eleve) || Base->EleveASupprimer(Eleve)) return;
  auto* Personne = dynamic_cast<TArticleDbSconetBEERespPersonne*>(GetPersonne().get());
  if (!Personne) return;
  TResponsableSconet R;
  R.Eleve = Eleve;
  R.Nom = Personne->GetNom();
  R.Prenom = Personne->GetPrenom();
  R.CiviliteCourte = Personne->GetLCCivilite();
  R.CiviliteLongue = Personne->GetLLCivilite();
  if (auto* Parente = dynamic_cast<TArticleDbSconetBEENomencLienParente*>(GetParente().get()))
    R.CodeParente = Parente->GetCodeParente();
  if (auto* Adresse = dynamic_cast<TArticleDbSconetBEERespAdresse*>(Personne->GetAdresse().get())) {
    R.AvecAdresse = true;
    R.Ligne1Adresse = Adresse->GetLigne1Adresse();
    R.Ligne2Adresse = Adresse->GetLigne2Adresse();
    R.Ligne3Adresse = Adresse->GetLigne3Adresse();
    R.Ligne4Adresse = Adresse->GetLigne4Adresse();
    R.CodePostal = Adresse->GetCodePostal();
    R.LibellePostal = Adresse->GetLibellePostal();
    R.CodeDepartement = Adresse->GetCodeDepartement();
    R.CodeCommuneInsee = Adresse->GetCodeCommuneInsee();
    R.CodePays = Adresse->GetCodePays();
    R.LLPays = Adresse->GetLLPays();
  }
  R.AdressePrivee = Personne->GetCommunicationAdresse() != u"1";
  R.Email = Personne->GetMel();
  R.TelephoneFixe = Personne->GetTelPersonnel();
  R.TelephonePortable = Personne->GetTelPortable();
  R.AutreTelephone = Personne->GetTelProfessionnel();
  R.SMSAccepte = Personne->GetAccepteSMS() == u"1";
  R.Profession = NumeroLie(Personne->GetProfession());
  const Cardinal Responsable = S->TransfererResponsable(R);
  if (Responsable) LierArticle(*this, Responsable);
  // A rank that is not a decimal number is no legal rank.
  const Cardinal Rang = TConversionBaseDbXML::ConvertirEnEntier(GetRespLegal());
  S->LierResponsable(Eleve, Responsable, NumeroLie(GetParente()), Rang == 0xFFFFFFFFu ? 0 : Rang);
}

}  // namespace qv
