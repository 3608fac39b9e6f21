<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>Data de compilação %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Suporte: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Site: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ponteiro</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Apontador laser</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>Mão livre</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Escolha a frequência da rede elétrica</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (América do Norte e do Sul, Japão,
Coreia, Taiwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (outras regiões)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Display live images</source>
        <translation>Mostrar imagem ao vivo</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lâmpada</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Ligar/Desligar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Definições da câmara</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>Modo máscara</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Capturar imagem fixa</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Gravar vídeo</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Captura em time-lapse</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>Modo holofote</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>Menu (F11 ecrã inteiro, Ctrl+Q sair)</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>Sair </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Não há espaço livre suficiente no disco para guardar o ficheiro.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Falha ao guardar a imagem!</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>A ligação foi interrompida.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>MediaPanel</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniaturas</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>Tipo de compressão de vídeo</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>Ativar a compressão de vídeo</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Definições...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Ativar a gravação de áudio</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Fonte de áudio</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>Modo do programa</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Repor definições de fábrica</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] Reinicie a aplicação.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Verifique se o controlador de áudio funciona corretamente.</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>As alterações terão efeito ao reiniciar. Reiniciar agora?</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>Tem a certeza de que pretende repor as definições de fábrica da câmara?</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>Sem compressão: as imagens MJPEG da câmara tal como chegam (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>Não comprimido (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>Não comprimido (cerca de %1 por minuto a %2, %3 fps)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>PaintForm</source>
        <translation>PaintForm</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>14.25%</source>
        <translation>14,25%</translation>
    </message>
    <message>
        <source>28.50%</source>
        <translation>28,50%</translation>
    </message>
    <message>
        <source>42.75%</source>
        <translation>42,75%</translation>
    </message>
    <message>
        <source>57%</source>
        <translation>57%</translation>
    </message>
    <message>
        <source>71.25%</source>
        <translation>71,25%</translation>
    </message>
    <message>
        <source>85.50%</source>
        <translation>85,50%</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagem</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Imagem (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>A pasta não é válida. Selecione outra pasta.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>A pasta foi alterada para a localização predefinida.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Verifique se o controlador de áudio funciona corretamente.</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>Ocorreu um erro durante a gravação.</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>Foi atingido o limite de vídeo do sistema. Consulte a secção de resolução de problemas do manual do utilizador.</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>Nenhuma câmara encontrada. Ligue uma câmara de documentos; será detetada automaticamente.</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>Não está instalado nenhum leitor de vídeo para abrir %1. Instale um leitor de vídeo (por exemplo VLC ou Totem) e tente novamente.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Não foi possível guardar a imagem em %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Tem a certeza de que pretende eliminar o ficheiro?</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>Não está configurado nenhum programa de e-mail neste computador. Instale ou configure um cliente de e-mail (por exemplo Thunderbird) e tente novamente.</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Time-lapse</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>Start recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar gravação</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>Taxa de fotogramas alta</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Taxa de fotogramas média</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Taxa de fotogramas baixa</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Definições da câmara</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Focagem automática</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focagem</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Ligado</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Desligado</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposição automática</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Equilíbrio de brancos automático</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Fotografia</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Texto</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Fotografia / Texto</translation>
    </message>
    <message>
        <source>   0    degree</source>
        <translation>   0 graus</translation>
    </message>
    <message>
        <source> 180  degree</source>
        <translation> 180 graus</translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Inverter na vertical</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Espelhar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Selecionar tamanho de saída</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50 Hz</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60 Hz</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Frequência da rede</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>Versão do firmware:</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>AF mãos-livres</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>StatusForm</name>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
</context>
<context>
    <name>ThumbnailMaker</name>
    <message>
        <source>Cannot read</source>
        <translation>Ilegível</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Não há espaço livre suficiente no disco para guardar o ficheiro.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Falha ao guardar a imagem!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome do ficheiro:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Selecione a hora de início</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Definições de time-lapse</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Iniciar às</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Intervalo de captura</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Duração da captura</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Número de imagens</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>imagens</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>O intervalo de captura deve estar entre 1 e 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>A duração da captura deve estar entre 1 e 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>O número de imagens deve estar entre 1 e 1000.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>O intervalo de captura não pode estar vazio.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>A duração da captura não pode estar vazia.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>O número de imagens não pode estar vazio.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Selecione novamente a hora de início.</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>V3SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Focagem automática</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Fotografia / Texto</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Imagem na imagem</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Deslocar</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Definições da câmara</translation>
    </message>
</context>
<context>
    <name>V4SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Focagem automática</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Fotografia/Texto</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Definições da câmara</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposição automática</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Equilíbrio de brancos automático</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>AF mãos-livres</translation>
    </message>
</context>
<context>
    <name>ViewWidget</name>
    <message>
        <source>ViewWidget</source>
        <translation>ViewWidget</translation>
    </message>
</context>
</TS>
